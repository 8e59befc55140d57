#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "src/frame/PrefsHelper.h"
#include "tests/support/TestFolders.h"

namespace mx {

// A running engine whose persistent data folder is a fresh temporary folder, so the preference store
// of each test starts empty and nothing touches the user's data.
class FramePrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = mx::test::FreshTestFolder("mx_frame_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = folder_.string();
        runtime_ = std::make_unique<engine::Runtime>(settings);
        PrefsHelper::ClearCustom();
    }
    void TearDown() override {
        PrefsHelper::ClearCustom();
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace mx
