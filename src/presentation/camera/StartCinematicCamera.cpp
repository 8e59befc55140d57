/*
 * Plays a rider's opening cut-scene and then hands the camera to the follow camera. Awake picks
 * the starting driver, Start launches StartRoutine, and that runs ClipSwitching beside its own
 * timer; ClipSwitching starts a Cut for every clip, which darkens the image, switches the clip and
 * clears the image again. The intro ends through SkipIntro or the IntroSkipped event, and both
 * switch drivers, stop the coroutines and clear the black. The coroutines share the image's alpha
 * and the clip counters.
 */
#include "src/presentation/camera/StartCinematicCamera.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/presentation/camera/RaceCameraSettings.h"
#include "src/race/LevelScenarioDefault.h"
#include "src/race/LevelScenarioFMX.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

namespace {

bool LevelRunning() {
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && !level->IsDisabled();
}

bool LoadingSeriesIsFmx() {
    Loader* loader = Loader::Instance();
    const auto series = loader != nullptr ? loader->LoadingTrackLevel() : nullptr;
    return series != nullptr && series->Discipline() == LevelDisciplineMode::FMX;
}

}  // namespace

StartCinematicCamera::StartCinematicCamera() {
    RegisterMethod("SkipIntro", &StartCinematicCamera::SkipIntro);
}

void StartCinematicCamera::Configure(const RaceCameraSettings& s) {
    AwaitBeforeCinematicIntro = s.awaitBeforeCinematicIntro;
    CinematicIntroDuration = s.cinematicIntroDuration;
    CrossfadeDuration = s.crossfadeDuration;
    RandomDuration = s.randomDuration;
    _clipsDurationsRange = {s.clipsDurationMin, s.clipsDurationMax};
    _clipsDurationsFixed = s.clipsDurationsFixed;
    firstAnimationsCount = s.firstAnimationsCount;
    otherAnimationsCount = s.otherAnimationsCount;
}

void StartCinematicCamera::Awake() {
    // Returning here leaves `_active` false and `_animator` unset, so OnEnable does not subscribe
    // and Start plays nothing.
    if (!LevelRunning() || (_isGhost && !LoadingSeriesIsFmx())) return;
    _active = true;
    _animator = GetComponent<engine::Animator>();
    _mxSmoothFollow = GetComponent<MXSmoothFollow>();
    const LevelManager* level = LevelManager::Instance();
    engine::Animator* animator = _animator.Get();
    MXSmoothFollow* follow = _mxSmoothFollow.Get();
    engine::Camera* camera = GetComponent<engine::Camera>();
    // After a respawn the follow camera takes over at once; otherwise the animator drives. One is
    // enabled as the other is disabled, so they do not both move the camera.
    const bool respawned = level->HasRespawn();
    if (animator != nullptr) animator->set_enabled(!respawned);
    if (follow != nullptr) follow->set_enabled(respawned);
    if (camera != nullptr) camera->set_fieldOfView(respawned ? FollowFieldOfView : IntroFieldOfView);
}

void StartCinematicCamera::OnEnable() {
    // Relies on Awake having run first: a camera that Awake turned away has no animator here and
    // does not listen.
    if (_listening || _animator.Get() == nullptr) return;
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance()) {
        start->IntroSkipped.Add(this, &StartCinematicCamera::OnIntroSkipped);
        _listening = true;
    }
}

void StartCinematicCamera::OnDisable() {
    if (!_listening) return;
    _listening = false;
    if (InitialRaceBehaviour::IsAlive())
        if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance())
            start->IntroSkipped.Remove(this, &StartCinematicCamera::OnIntroSkipped);
}

void StartCinematicCamera::Start() {
    if (_active) StartCoroutine(StartRoutine());
}

engine::Routine StartCinematicCamera::StartRoutine() {
    if (!LevelRunning()) co_return;
    if (_isGhost && !LoadingSeriesIsFmx()) co_return;
    LevelManager* level = LevelManager::Instance();
    // A respawned rider was already given to the follow camera in Awake, so there is nothing to
    // play or skip.
    if (InitialRaceBehaviour::Instance() == nullptr || level->HasRespawn()) co_return;
    // A ghost's camera skips with the scenario only in the ghost's own FMX turn.
    LevelScenarioDefault* scenario = level->LevelScenario();
    const LevelScenarioFMX* fmx = engine::Object::FindObjectOfType<LevelScenarioFMX>();
    const bool ghostTurn = _isGhost && LoadingSeriesIsFmx() && fmx != nullptr && !fmx->IsPlayerTurn();
    // A player's camera may skip whenever the scenario says so, but a ghost's camera outside its
    // own turn plays on, whatever the scenario answers.
    if ((!_isGhost || ghostTurn) && scenario != nullptr && scenario->CheckSkipIntro()) {
        SkipIntro();
        co_return;
    }
    if (AwaitBeforeCinematicIntro > 0.0f) co_await engine::WaitForSeconds(AwaitBeforeCinematicIntro);
    // Runs alongside the wait below and has no end of its own; SkipIntro stops it when the
    // duration is over.
    StartCoroutine(ClipSwitching());
    co_await engine::WaitForSeconds(CinematicIntroDuration);
    SkipIntro();
}

engine::Routine StartCinematicCamera::ClipSwitching() {
    if (InitialRaceBehaviour::Instance() != nullptr)
        if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("startCutScenes");
    for (;;) {
        // The cut is not awaited, so the clip's length counts from the start of the fade. With
        // length 4 and crossfade 1, the screen is black at about 0.5, clear at about 1, and
        // darkens again at 4.
        StartCoroutine(Cut());
        const float length = RandomDuration ? engine::Random::Range(_clipsDurationsRange.x, _clipsDurationsRange.y)
                                            : _clipsDurationsFixed;
        // A clip of no length would cut every frame without end: at least one frame passes.
        if (length > 0.0f) {
            co_await engine::WaitForSeconds(length);
        } else {
            co_await nullptr;
        }
    }
}

int StartCinematicCamera::NextOtherClip(int latestPlayed, int otherAnimationsCount) {
    if (otherAnimationsCount < 2) return 0;
    if (latestPlayed < 0 || latestPlayed >= otherAnimationsCount) return engine::Random::Range(0, otherAnimationsCount);
    // One draw among the others, so it ends whatever the draws.
    const int drawn = engine::Random::Range(0, otherAnimationsCount - 1);
    return drawn >= latestPlayed ? drawn + 1 : drawn;
}

engine::Routine StartCinematicCamera::Cut() {
    // Half the time goes to darkening and half to clearing; at zero both loops jump straight to
    // the end without waiting a frame.
    const float half = CrossfadeDuration * 0.5f;
    // A missing image reads as alpha 0 and can never reach 1, so without the second test this loop
    // would not end.
    while (CrossfadeAlpha() < 1.0f && CrossfadeImage.Get() != nullptr) {
        SetCrossfadeAlpha(half > 0.0f ? CrossfadeAlpha() + engine::Time::deltaTime() / half : 1.0f);
        if (CrossfadeAlpha() < 1.0f) co_await nullptr;
    }
    // The counter rises after a clip has started, so 1 means the second cut: the start animations
    // begin while its image is black.
    if (currentPlyedScene == 1)
        if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance()) start->PlayStartAnimations();
    if (engine::Animator* animator = _animator.Get()) {
        animator->set_playbackTime(0.0f);
        const bool opening = currentPlyedScene == 0;
        animator->SetFloat("first", opening ? 0.0f : 1.0f);
        if (opening) {
            animator->SetFloat("randomFirst",
                               static_cast<float>(engine::Random::Range(0, std::max(1, firstAnimationsCount))));
        } else {
            // After an ordinary clip both values are equal, so the next cut draws a different one.
            // A value that already differs is played as it stands.
            if (neededToPlay == latestPlayed)
                neededToPlay = static_cast<float>(NextOtherClip(static_cast<int>(latestPlayed), otherAnimationsCount));
            animator->SetFloat("randomOther", neededToPlay);
            latestPlayed = neededToPlay;
        }
        // Starting at time 0 restarts the state even if it is already playing.
        animator->Play("CutScenes", 0, 0.0f);
    }
    ++currentPlyedScene;
    // Gives the new clip a frame to pose the camera before the black begins to lift.
    co_await nullptr;
    while (CrossfadeAlpha() > 0.0f) {
        SetCrossfadeAlpha(half > 0.0f ? CrossfadeAlpha() - engine::Time::deltaTime() / half : 0.0f);
        if (CrossfadeAlpha() > 0.0f) co_await nullptr;
    }
}

void StartCinematicCamera::SkipIntro() {
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance()) start->SkipIntro();
    // A camera that did not hear the skip (no animator) still hands over.
    ToFollowCamera();
    // Stopped before the alpha is reset; a Cut still running would go on writing it and could
    // leave the screen dark.
    StopAllCoroutines();
    SetCrossfadeAlpha(0.0f);
}

void StartCinematicCamera::OnIntroSkipped() {
    ToFollowCamera();
    StopAllCoroutines();
    SetCrossfadeAlpha(0.0f);
}

// Switches drivers and restores the field of view. Repeating it changes nothing, which matters
// because SkipIntro and the event handler may both call it for one skip.
void StartCinematicCamera::ToFollowCamera() {
    if (engine::Animator* animator = _animator.Get()) animator->set_enabled(false);
    if (MXSmoothFollow* follow = _mxSmoothFollow.Get()) follow->set_enabled(true);
    if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->set_fieldOfView(FollowFieldOfView);
}

float StartCinematicCamera::CrossfadeAlpha() const {
    const engine::Image* image = CrossfadeImage.Get();
    return image != nullptr ? image->color().a : 0.0f;
}

void StartCinematicCamera::SetCrossfadeAlpha(float alpha) {
    if (engine::Image* image = CrossfadeImage.Get()) {
        engine::Color c = image->color();
        // A step may overshoot, say 0.98 + 0.04; the clamp makes it exactly 1, and likewise 0 on
        // the way down.
        c.a = engine::Mathf::Clamp01(alpha);
        image->set_color(c);
    }
}

}  // namespace mx
