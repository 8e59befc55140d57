#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "src/customization/CustomizationInstall.h"
#include "src/frame/PrefsHelper.h"
#include "src/replays/ReplayNeighbours.h"

namespace mx::test {

// A running engine on a fresh persistent folder (preference store and files), the customization's stand-in neighbours.
class ReplaysFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() / ("mx_replays_" + std::string(info->test_suite_name()) + "_" +
                                                            info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "persistent");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        ReplayNeighbours::Reset();
        CustomizationInstall::SetReplayNeighbours();
        PrefsHelper::ClearCustom();
    }

    void TearDown() override {
        ReplayNeighbours::Reset();
        PrefsHelper::ClearCustom();
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path Persistent() const { return folder_ / "persistent"; }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace mx::test
