/*
 * Follows one rider and turns its x position into track progress and a lap number for the display.
 * Spawn events run Initialize, which picks the rider, the end point and the start position; Update
 * then measures against these every frame. Preparing a race clears the counts but keeps the
 * followed rider until the next spawn.
 */
#include "src/race/finish/LapCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "src/content/Loader.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/finish/EndPoint.h"
#include "src/race/finish/ViewLapCounter.h"
#include "src/riding/IInstanceCore.h"

namespace mx {

void LapCounter::Start() {
    // In an FMX ghost's turn the ghost rides alone and is the one followed.
    if (IGhostSpawner* spawner = IGhostSpawner::Current()) {
        spawner->OnInstantiateGhosts().Add(this, &LapCounter::Initialize);
        _listeningGhosts = true;
    }
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnPrepareRace().Add(this, &LapCounter::OnPrepareRace);
        level->OnInstantiatePlayer().Add(this, &LapCounter::Initialize);
        _listening = true;
    }
}

void LapCounter::OnDestroy() {
    // The two subscriptions are tracked apart because either source may have been absent in Start.
    if (_listeningGhosts) {
        if (IGhostSpawner* spawner = IGhostSpawner::Current())
            spawner->OnInstantiateGhosts().Remove(this, &LapCounter::Initialize);
    }
    if (!_listening) return;
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnPrepareRace().Remove(this, &LapCounter::OnPrepareRace);
        level->OnInstantiatePlayer().Remove(this, &LapCounter::Initialize);
    }
}

void LapCounter::OnPrepareRace() {
    currentLapLatest = 0;
    // Zero is never a computed lap, so the next Update with a followed rider sees a change and
    // refreshes the display.
    currentLap = 0;
    trackProgress = 0.0f;
}

void LapCounter::Initialize() {
    EndPoint = engine::Object::FindObjectOfType<mx::EndPoint>(true);
    const Loader* loader = Loader::Instance();
    const TrackLevelInfo* series = loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
    // Without a loaded series the track counts as one lap.
    totalLaps = series != nullptr ? series->Level().Laps : 1;
    IRaceLevel* level = IRaceLevel::Current();
    const IInstanceCore* core = level != nullptr ? level->PlayerCore() : nullptr;
    _player = core != nullptr ? core->GetTransform() : nullptr;
    const IGhostSpawner* spawner = IGhostSpawner::Current();
    // The ghost's body is used only when there is no player core; outside FMX a missing player
    // leaves nobody to follow.
    if (core == nullptr && series != nullptr && series->Discipline() == LevelDisciplineMode::FMX && spawner != nullptr)
        _player = spawner->FirstGhostBody();
    // Progress is measured from here, so a respawn further along the track starts again at 0.
    if (engine::Transform* player = _player.Get()) startPlayerPosition = player->position();
}

ViewLapCounter* LapCounter::View() {
    // Looked up on first need and again if the cached reference has become empty.
    if (!_viewLapCounter) _viewLapCounter = engine::Object::FindObjectOfType<ViewLapCounter>(true);
    return _viewLapCounter.Get();
}

void LapCounter::Update() {
    const engine::Transform* player = _player.Get();
    if (player == nullptr) return;
    const float x = player->position().x;
    if (const mx::EndPoint* end = EndPoint.Get()) {
        const float endX = end->transform()->position().x;
        const float span = endX - startPlayerPosition.x;
        // From start 10 to end 110, x = 60 gives 0.5. The clamp holds riders behind the start at 0
        // and beyond the end at 1, and a zero span would otherwise divide by zero.
        trackProgress = span != 0.0f ? std::clamp((x - startPlayerPosition.x) / span, 0.0f, 1.0f) : 0.0f;
        if (ViewLapCounter* view = View()) view->UpdateTrackProgress(trackProgress);
    }
    const int laps = std::max(totalLaps, 1);
    // With 3 laps, progress 0.5 gives floor(1.5) + 1 = 2. At progress 1 the sum is 4, which the
    // clamp brings back to 3.
    const int lap = std::clamp(static_cast<int>(std::floor(trackProgress * static_cast<float>(laps))) + 1, 1, laps);
    currentLapLatest = lap;
    if (lap != currentLap) {
        currentLap = lap;
        if (ViewLapCounter* view = View()) view->UpdateLapView(currentLap, totalLaps);
    }
}

}  // namespace mx
