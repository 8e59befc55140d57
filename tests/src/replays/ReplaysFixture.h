#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "src/customization/prefs/AppliedBikePreference.h"
#include "src/customization/controller/SceneCustomizators.h"
#include "src/customization/prefs/CataloguePlayerRig.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/IAppliedBike.h"
#include "src/replays/IBikeCatalog.h"
#include "src/replays/IPlayerRig.h"
#include "src/account/profile/IUserIdSource.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// A running engine on a fresh persistent folder (preference store and files), and what the replays read
// of their neighbours: the customization's (without a catalogue: no rig) and no signed-in user, unless a test names its
// own.
class ReplaysFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_replays_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        UseNeighbours();
        PrefsHelper::ClearCustom();
    }

    void TearDown() override {
        AllServices::Container().Clear();
        PrefsHelper::ClearCustom();
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    struct NoUser final : IUserIdSource {
        std::optional<int> UserId() const override { return std::nullopt; }
    };

    // The neighbours, each replaced when given.
    void UseNeighbours(std::shared_ptr<IPlayerRig> rig = nullptr, std::shared_ptr<IUserIdSource> user = nullptr,
                       std::shared_ptr<IBikeCatalog> bikes = nullptr) {
        AllServices& c = AllServices::Container();
        c.Clear();
        c.RegisterSingle<IPlayerRig>(rig ? rig : std::make_shared<CataloguePlayerRig>());
        c.RegisterSingle<IUserIdSource>(user ? user : std::make_shared<NoUser>());
        c.RegisterSingle<IBikeCatalog>(bikes ? bikes : std::make_shared<SceneCustomizators>());
        c.RegisterSingle<IAppliedBike>(std::make_shared<AppliedBikePreference>());
    }

    std::filesystem::path Persistent() const { return folder_ / "persistent"; }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace mx::test
