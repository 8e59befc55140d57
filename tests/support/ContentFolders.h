#pragma once

// The set-up the content suites share: a running engine on fresh persistent and shipped-data folders,
// a content folder for a file store to serve, the custom preferences cleared, and the scene loader's
// "first tutorials done" answer the content update waits for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/storage/Files.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// A scene loader stand-in that says whether the first tutorials are done (so a menu entry runs the
// content update).
class TutorialsDone final : public IMenuSceneLoader {
public:
    bool IsFirstTutorialsCompleted() const override { return done; }
    void CheckNeedTutorials() override {}
    void LoadMainMenuSceneDirectlySync() override {}
    bool done = true;
};

// folder_/"persistent", folder_/"data" (shipped; shippedRoot_ instead when a test sets it before SetUp)
// and folder_/"content".
class ContentFolders : public ::testing::Test {
protected:
    explicit ContentFolders(std::string prefix = "mx_content_") : prefix_(std::move(prefix)) {}

    void SetUp() override {
        folder_ = FreshTestFolder(prefix_);
        persistent_ = folder_ / "persistent";
        shipped_ = folder_ / "data";
        content_ = folder_ / "content";
        for (const auto& dir : {persistent_, shipped_, content_}) std::filesystem::create_directories(dir);
        engine::RuntimeSettings settings;
        settings.persistentDataPath = persistent_.string();
        settings.dataPath = shippedRoot_.empty() ? shipped_.string() : shippedRoot_.string();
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
        engine::storage::Files::WriteAllText(shipped_ / relative, text);
    }
    void WritePersistent(const std::string& relative, const std::string& text) {
        engine::storage::Files::WriteAllText(persistent_ / relative, text);
    }

    std::string prefix_;
    std::filesystem::path folder_;
    std::filesystem::path persistent_;
    std::filesystem::path shipped_;
    std::filesystem::path content_;
    std::filesystem::path shippedRoot_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace mx::test
