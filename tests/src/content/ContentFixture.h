#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/storage/Files.h"
#include "src/frame/PrefsHelper.h"
#include "tests/support/TestFolders.h"

namespace mx {

// A running engine whose persistent data folder and shipped-data folder are fresh temporary folders.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = mx::test::FreshTestFolder("mx_content_");
        persistent_ = folder_ / "persistent";
        streaming_ = folder_ / "data";
        std::filesystem::create_directories(persistent_);
        std::filesystem::create_directories(streaming_);
        engine::RuntimeSettings settings;
        settings.persistentDataPath = persistent_.string();
        settings.dataPath = streaming_.string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        PrefsHelper::ClearCustom();
    }
    void TearDown() override {
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void WriteShipped(const std::string& relative, const std::string& text) {
        engine::storage::Files::WriteAllText(streaming_ / relative, text);
    }
    void WritePersistent(const std::string& relative, const std::string& text) {
        engine::storage::Files::WriteAllText(persistent_ / relative, text);
    }

    std::filesystem::path folder_;
    std::filesystem::path persistent_;
    std::filesystem::path streaming_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace mx
