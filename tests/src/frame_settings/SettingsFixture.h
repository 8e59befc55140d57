/*
 * Gives the settings tests an engine they advance by hand, with its own storage folder and a
 * canvas to build on. SetUp must run before a derived fixture composes subsystems or makes boxes,
 * and TearDown releases those subsystems while the runtime still exists.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// A running engine on a fresh persistent folder, a 1080 x 1920 screen and an overlay canvas.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_settings_");
        engine::RuntimeSettings settings = test::PortraitPhoneSettings(folder_ / "persistent");
        // One sixteenth is exact in binary floating point, so summed frame times do not drift: 16
        // frames make exactly one second.
        settings.frameDeltaTime = 1.0f / 16.0f;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        canvas_ = engine::RectTransform::Create("Canvas");
        canvas_->gameObject()->AddComponent<engine::Canvas>();
        runtime_->Step();
    }

    void TearDown() override {
        root::GameRoot::Release();  // what a test composed
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A hit-testable box at the screen centre.
    engine::RectTransform* Box(const std::string& name, engine::Vector2 size, engine::RectTransform* parent = nullptr) {
        // A null parent stands for the canvas, so a box can be made only after SetUp has created
        // it.
        engine::RectTransform* rect = engine::RectTransform::Create(name, (parent ? parent : canvas_)->transform());
        rect->set_sizeDelta(size);
        rect->gameObject()->AddComponent<engine::Image>();
        return rect;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::RectTransform* canvas_ = nullptr;
};

}  // namespace mx::test
