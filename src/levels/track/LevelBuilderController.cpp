#include "src/levels/track/LevelBuilderController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "src/content/Loader.h"
#include "src/levels/track/ILevelBuildReceiver.h"
#include "src/race/TrackLevelInfo.h"

namespace mx {

void LevelBuilderController::Awake() {
    _instance = this;
    ISuddenDeathTrack::set_Current(this);
    if (LevelBuilder* b = _defaultBuilder.Get()) b->SetupDefault();
    if (LevelBuilder* b = _suddenBuilder.Get()) b->SetupSudden();
}

void LevelBuilderController::Start() {
    const Loader* loader = engine::Object::FindObjectOfType<Loader>(true);
    const TrackLevelInfo* series = loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
    const LevelBuilder* sudden = _suddenBuilder.Get();
    if (series != nullptr && series->IsSuddenDeath() && sudden != nullptr && !sudden->_levelBundleName.empty()) {
        // A scene that opens at the sudden-death race builds only that track, and its first race
        // waits on this report like any other.
        StartCoroutine(BuildSuddenSteproutine([] {
            if (ILevelBuildReceiver* manager = ILevelBuildReceiver::Current()) manager->OnLevelBuildComlete();
        }));
        return;
    }
    if (LevelBuilder* b = _defaultBuilder.Get()) b->Build();
}

void LevelBuilderController::OnDestroy() {
    if (ISuddenDeathTrack::Current() == this) ISuddenDeathTrack::set_Current(nullptr);
    if (_instance.Get() == this) _instance.Reset();
}

void LevelBuilderController::BuildSudden(std::function<void()> callback) {
    StartCoroutine(BuildSuddenSteproutine(std::move(callback)));
}

engine::Routine LevelBuilderController::BuildSuddenSteproutine(std::function<void()> callback) {
    LevelBuilder* named = _suddenBuilder.Get();
    if (named == nullptr || named->_levelBundleName.empty()) {
        // A series without a sudden-death level (no division): the race goes on on the regular track
        // rather than on an empty one.
        engine::Debug::Log("No sudden-death level to build: the regular track stays");
        if (callback) callback();
        OnSuddenLevelBuildComplete.Invoke();
        co_return;
    }
    if (LevelBuilder* sudden = _suddenBuilder.Get()) {
        sudden->SetActive(false);
        co_await sudden->BuildAwait(true);
    }
    if (LevelBuilder* b = _defaultBuilder.Get()) b->SetActive(false);
    if (LevelBuilder* b = _suddenBuilder.Get()) {
        b->SetActive(true);
        b->PlaceSpawnPoint();  // the next rider starts on the track now shown
    }
    if (callback) callback();
    OnSuddenLevelBuildComplete.Invoke();
}

LevelBuilderController* LevelBuilderController::BuildInScene() {
    // Built inactive: nothing wakes until the controller and both builders are wired.
    engine::GameObject* root = engine::GameObject::Create("LevelBuilderController");
    root->SetActive(false);
    auto makeBuilder = [root](const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        auto* builder = go->AddComponent<LevelBuilder>();
        builder->_autoStart = false;
        builder->_trackParent = engine::GameObject::Create(name + "Track")->transform();
        builder->_backParent = engine::GameObject::Create(name + "Background")->transform();
        return builder;
    };
    LevelBuilder* regular = makeBuilder("DefaultBuilder");
    LevelBuilder* sudden = makeBuilder("SuddenBuilder");
    auto* controller = root->AddComponent<LevelBuilderController>();
    controller->_defaultBuilder = regular;
    controller->_suddenBuilder = sudden;
    root->SetActive(true);
    return controller;
}

}  // namespace mx
