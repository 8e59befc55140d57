/*
 * Brings up an engine runtime for a test and takes it down together with its files. A derived
 * fixture can call StartRuntime in place of the base SetUp to choose another frame time, as the
 * ride test does with 0.02 s. The catalogue helpers build trick and tier records in code and put
 * them in the scene, so they need the runtime first. The vehicle stub answers only simple state
 * questions and ignores event subscriptions.
 */
#pragma once
// A running engine on a fresh persistent folder (so preferences start empty), plus helpers to build
// small catalogues and score tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/riding/IInstanceCore.h"
#include "tests/support/TestFolders.h"

namespace mx::scoring_test {

class ScoringFixture : public ::testing::Test {
protected:
    void SetUp() override { StartRuntime(1.0f / 60.0f); }

    // Call it once per test: a second call would build a new runtime while the old one is still
    // alive.
    void StartRuntime(float frame) {
        folder_ = mx::test::FreshTestFolder("mx_scoring_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = folder_.string();
        settings.logToConsole = false;
        settings.frameDeltaTime = frame;
        runtime_ = std::make_unique<engine::Runtime>(settings);
    }

    // The order matters: preferences close and the runtime ends before their folder is deleted. A
    // derived TearDown drops its own engine objects first and calls this one last.
    void TearDown() override {
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }

    static AllMXTricksManager::TrickData Trick(const std::string& name, int category, int score = 100,
                                               bool bought = true) {
        AllMXTricksManager::TrickData t;
        t.Name = name;
        t.Category = category;
        t.Score = score;
        t.Bought = bought ? 1 : 0;
        return t;
    }
    static AllMXTricksManager::TierData Tier(bool bought) {
        AllMXTricksManager::TierData t;
        t.Bought = bought ? 1 : 0;
        return t;
    }

    // A catalogue in the scene that reads no texts (the lists are set by the test).
    AllMXTricksManager* Catalogue(std::vector<AllMXTricksManager::TrickData> tricks,
                                  std::vector<AllMXTricksManager::TierData> tiers = {}) {
        auto* go = engine::GameObject::Create("Tricks");
        auto* c = go->AddComponent<AllMXTricksManager>();
        // Switched off before the runtime is stepped, so loading does not replace the lists set
        // below.
        c->IsLoadJSON = false;
        c->_tricks = std::move(tricks);
        c->_tiers = std::move(tiers);
        return c;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// A vehicle as the scoring sees it. Named like the game's bike core so its best score goes under
// that core's key.
class CoreMX final : public IInstanceCore {
public:
    bool crashed = false;
    const std::string& Id() const override { return id_; }
    void set_Id(const std::string& id) override { id_ = id; }
    // The stub has no place in the scene, so give it only to code that can do without a transform.
    engine::Transform* GetTransform() const override { return nullptr; }
    bool IsCrashed() const override { return crashed; }
    bool IsFinished() const override { return false; }
    // The value is dropped: IsFinished stays false even after setting it to true.
    void set_IsFinished(bool) override {}
    void SpawnCorrection() override {}
    void LinkGetterGeneralValueByName(GeneralValueGetter) override {}
    void LinkGetterVehicleValueByName(VehicleValueGetter) override {}
    // Delegates given here and to the other Add methods are not kept and never fire, so a test has
    // to call the scoring itself.
    void AddCrashEvent(const engine::Delegate<void()>&) override {}
    void AddStartTrickEvent(const engine::Delegate<void(int)>&) override {}
    void AddCancelTrickEvent(const engine::Delegate<void()>&) override {}
    void AddTrickFixHoldedEvent(const engine::Delegate<void(int)>&) override {}
    void SetCheckTrick(std::function<bool(int)>) override {}
    void LinkGetterTrickIndexByName(std::function<int(const std::string&)>) override {}
    void LinkGetterTrickIndexByCategory(std::function<int(int, int)>) override {}

private:
    std::string id_;
};

}  // namespace mx::scoring_test
