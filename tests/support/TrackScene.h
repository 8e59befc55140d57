#pragma once
// A running engine with the game composed through its root on the build's shipped data, the bundle
// catalogue read as a first run reads it, and a track built from its shipped bundles through the
// real track builder (the level bundle's track and props, the background's tiles and unique props).
// The track, level-builder and ride suites and bench_track share it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "src/content/holders/BundleUnpacker.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/frame/order/OrderActions.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx::test {

class TrackScene {
public:
    static constexpr float kDt = 0.02f;

    // `persistent` is emptied first; `shippedData` empty: the engine's own (MX_DATA_PATH).
    TrackScene(const std::filesystem::path& persistent, const std::filesystem::path& shippedData = {})
        : folder_(persistent) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        std::filesystem::create_directories(folder_, ignored);
        root::Substitutes substitutes;
        substitutes.persistentFolder = folder_;
        substitutes.dataFolder = shippedData;
        engine::RuntimeSettings settings = root::GameRoot::EngineSettings(substitutes);
        settings.logToConsole = false;
        settings.frameDeltaTime = kDt;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        OrderActions::ResetRunState();
        ResetInput();
        root::GameRoot::Compose(std::move(substitutes));
        catalogue_ = LoadedBundlesJson::Instance();
        LoadedLevelsJson::Instance();
        runtime_->RunUntil([this] { return catalogue_->Initialized(); }, 20.0f);
    }
    ~TrackScene() {
        ResetInput();
        root::GameRoot::Release();
        runtime_.reset();
        BundleUnpacker::CloseUnused();
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        OrderActions::ResetRunState();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TrackScene(const TrackScene&) = delete;
    TrackScene& operator=(const TrackScene&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    bool CatalogueRead() const { return catalogue_ != nullptr && catalogue_->Initialized(); }

    // A builder with parents of its own, not started; the caller names its bundles.
    static LevelBuilder* MakeBuilder(const std::string& levelBundle, const std::string& backBundle) {
        engine::GameObject* go = engine::GameObject::Create("Builder_" + levelBundle);
        go->SetActive(false);
        auto* builder = go->AddComponent<LevelBuilder>();
        builder->_autoStart = false;
        builder->_trackParent = engine::GameObject::Create("TrackParent")->transform();
        builder->_backParent = engine::GameObject::Create("BackParent")->transform();
        builder->_levelBundleName = levelBundle;
        builder->_backBundleName = backBundle;
        go->SetActive(true);
        return builder;
    }

    // Builds the level with the background and runs frames until the build says it is complete
    // (bounded); the builder, or null when the build did not complete.
    LevelBuilder* Build(const std::string& levelBundle, const std::string& backBundle) {
        LevelBuilder* builder = MakeBuilder(levelBundle, backBundle);
        bool complete = false;
        auto done = builder->BuildLevelComplete.Add([&complete] { complete = true; });
        builder->Build();
        runtime_->RunUntil([&complete] { return complete; }, 60.0f);
        builder->BuildLevelComplete.Remove(done);
        return complete ? builder : nullptr;
    }

    static void ResetInput() {
        UIGameInputHandler::set_IsInput(false);
        UIGameInputHandler::set_TrickAvailability(nullptr);
        CrashMXController::HasLatestCrashPosition = false;
        engine::Input::Reset();
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    LoadedBundlesJson* catalogue_ = nullptr;
};

}  // namespace mx::test
