#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/account/profile/IUserIdSource.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "src/frame/order/IOrderProfile.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/content/tuning/IStartupPopups.h"
#include "tests/support/ServiceNeighbours.h"
#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "src/content/ContentScenes.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/content/ILoadingTipsSource.h"
#include "src/content/Loader.h"
#include "src/content/standin/NoLoadingTips.h"
#include "src/content/ITrackSeriesFactory.h"
#include "src/frame/AllServices.h"
#include "src/race/TrackSeriesFactory.h"
#include "tests/src/content/ContentFixture.h"

namespace mx {

// A bundle catalogue the test switches ready.
class TestCatalogue final : public IBundleCatalogue {
public:
    bool Initialized() const override { return ready; }
    void AddAllBundlesLoadedListener(const engine::Delegate<void()>&) override {}
    void RemoveAllBundlesLoadedListener(const engine::Delegate<void()>&) override {}
    bool ready = true;
};

// The game's scenes (as the root builds them) plus a first scene "Start" holding the scene loader, with every scene
// load and unload recorded. The race code's series factory is registered, as the game's start-up does.
class LoaderFixture : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        catalogue_ = std::make_shared<TestCatalogue>();
        AllServices::Container().RegisterSingle<IBundleCatalogue>(catalogue_);
        AllServices::Container().RegisterSingle<ILoadingTipsSource>(std::make_shared<standin::NoLoadingTips>());
        AllServices::Container().RegisterSingle<ITrackSeriesFactory>(std::make_shared<TrackSeriesFactory>());
        // The start-game order's, the splash's and the race scenes' neighbours these scenes do without.
        test::RegisterNone<IStartupPopups, IMenuSceneLoader, IOrderProfile, IRefillBookkeeping, IUserIdSource,
                           IRaceSceneLink>();
        root::GameRoot::RegisterScenes();
        engine::SceneManager::RegisterScene(
            "Start", [](engine::Scene) { engine::GameObject::Create("Loader")->AddComponent<Loader>(); });
        engine::SceneManager::sceneLoaded.Add(
            [this](engine::Scene scene, engine::LoadSceneMode mode) { loaded_.emplace_back(scene.name(), mode); });
        engine::SceneManager::sceneUnloaded.Add([this](engine::Scene scene) { unloaded_.push_back(scene.name()); });
    }
    void TearDown() override {
        engine::SceneManager::sceneLoaded.RemoveAll();
        engine::SceneManager::sceneUnloaded.RemoveAll();
        ContentFixture::TearDown();
    }

    // Loads the first scene and returns its loader.
    Loader* StartGame(const char* firstScene = "Start") {
        engine::SceneManager::LoadSceneAsync(firstScene);
        runtime_->Step();
        loaded_.clear();
        unloaded_.clear();
        return Loader::Instance();
    }

    // Frames until the loader is idle (at most 20 s of game time); true when it got there.
    bool Settle() {
        Loader* loader = Loader::Instance();
        return runtime_->RunUntil([loader] { return !loader->IsLoading(); }, 20.0f);
    }

    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            names.push_back(engine::SceneManager::GetSceneAt(i).name());
        }
        return names;
    }

    using Load = std::pair<std::string, engine::LoadSceneMode>;
    std::shared_ptr<TestCatalogue> catalogue_;
    std::vector<Load> loaded_;
    std::vector<std::string> unloaded_;
};

}  // namespace mx
