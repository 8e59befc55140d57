/*
 * Sets up a running engine on a folder of its own, with fakes for the player's id, the profile and
 * a controller, for the customization tests to build on. SetUp makes the folder once, and Start
 * puts the engine and the services on it. Restart repeats only Stop and Start, so what was written
 * to the folder is still there for the next run. The fakes belong to the fixture and not to the
 * engine, so the id and the recorded purchases outlive a restart too.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/content/holders/BundleUnpacker.h"
#include "src/customization/mesh/CustomizableMeshRoot.h"
#include "src/customization/model/ICustomizationOwner.h"
#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsUpdaterService.h"
#include "tests/support/ServiceNeighbours.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// A controller as the customization tree sees it.
struct FakeOwner final : ICustomizationOwner {
    std::string id = "rider";
    bool ghost = false;
    // Not owned; null stands for a controller without a model.
    CustomizableMeshRoot* root = nullptr;
    std::string ControllerId() const override { return id; }
    bool IsGhost() const override { return ghost; }
    CustomizableMeshRoot* MeshRoot() const override { return root; }
};

struct FakeUser final : IUserIdSource {
    // Empty while nobody is signed in, which a test changes by setting a number.
    std::optional<int> id;
    std::optional<int> UserId() const override { return id; }
};

// The profile's bought set and uploads.
struct FakeProfile final : IProfilePrefsSync {
    // A list and not a set, so a key reported twice shows up twice.
    std::vector<std::string> bought;
    int uploads = 0;
    void UpdateBoughtPrefs(const std::string& key) override { bought.push_back(key); }
    // Removes each entry equal to the key, so nothing is left of it even after several reports.
    void RemoveBoughtPrefs(const std::string& key) override { std::erase(bought, key); }
    void SaveToServer() override { ++uploads; }
};

// A running engine on a fresh persistent folder with the services the customization tree reads: the
// player's id and the bought-item updater over a recording profile.
class CustomizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("mx_custom_");
        Start();
    }

    void TearDown() override {
        // Comes before the removal so that the preferences are closed when their folder goes.
        Stop();
        std::error_code ignored;
        // This overload reports through the error code instead of throwing, so a file that cannot
        // be deleted does not fail the test.
        std::filesystem::remove_all(folder_, ignored);
    }

    void Start() {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        AllServices& c = AllServices::Container();
        // The container is shared by the whole process and may still hold services of an earlier
        // run, so it is emptied before the new ones go in.
        c.Clear(false);
        c.RegisterSingle<IUserIdSource>(user_);
        // The lambda keeps its own share of the profile, so the bare pointer it returns stays
        // valid for as long as the updater lives.
        c.RegisterSingle<PrefsUpdaterService>(
            std::make_shared<PrefsUpdaterService>([profile = profile_] { return profile.get(); }));
        PrefsHelper::ClearCustom();
    }

    void Stop() {
        // Bundles, preferences and services are let go while the engine still runs; only then is
        // the runtime destroyed, and PlayerPrefs is closed last so that the next Start opens it
        // afresh.
        BundleUnpacker::CloseUnused();
        PrefsHelper::ClearCustom();
        AllServices::Container().Clear();
        runtime_.reset();
        engine::storage::PlayerPrefs::Close();
    }

    // A quit and a new start on the same folder.
    void Restart() {
        Stop();
        Start();
    }

    // A model root whose slots hold the named parts, each a skinned mesh with one material of its own.
    CustomizableMeshRoot* MakeModel(const std::map<std::string, std::vector<std::string>>& slots) {
        engine::GameObject* model = engine::GameObject::Create("Model");
        // The map yields the slots in order of name, not in the order a test writes them; the
        // parts of a slot keep their order.
        for (const auto& [slot, parts] : slots) {
            engine::GameObject* root = engine::GameObject::Create(slot);
            root->transform()->SetParent(model->transform(), false);
            for (const std::string& part : parts) {
                engine::GameObject* mesh = engine::GameObject::Create(part);
                mesh->transform()->SetParent(root->transform(), false);
                auto* renderer = mesh->AddComponent<engine::SkinnedMeshRenderer>();
                renderer->set_sharedMesh(engine::Mesh::Create(part));
                // A material for each part, named after it, so a change on one mesh does not show
                // on another.
                renderer->set_sharedMaterial(engine::Material::Create("Standard", part));
            }
        }
        auto* meshRoot = model->AddComponent<CustomizableMeshRoot>();
        // Called once the slots and parts hang below the model, since the tree is complete only
        // then.
        meshRoot->Setup();
        return meshRoot;
    }

    std::filesystem::path Persistent() const { return folder_ / "persistent"; }

    // The menu's currency accounts holding this many coins and gems.
    CurrencyController* Currencies(int coins, int gems) {
        RegisterNone<IRefillBookkeeping, ILowFuelEnergyPopup, ICoinsEarnedStats>();
        auto* currencies = engine::GameObject::Create("Currencies")->AddComponent<CurrencyController>();
        // Adds the difference to whatever the account opened with: from 100 to 500 it adds 400,
        // and to reach a lower amount it adds a negative number.
        currencies->Coins.IncreaseWithoutServerUpdate(coins - currencies->Coins.Value());
        currencies->Gems.IncreaseWithoutServerUpdate(gems - currencies->Gems.Value());
        return currencies;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    // Made along with the fixture, before SetUp, so Start can register the same objects each time
    // it runs.
    std::shared_ptr<FakeUser> user_ = std::make_shared<FakeUser>();
    std::shared_ptr<FakeProfile> profile_ = std::make_shared<FakeProfile>();
};

}  // namespace mx::test
