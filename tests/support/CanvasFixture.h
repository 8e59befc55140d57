#pragma once

// A running engine on a fresh persistent folder with a 1080 x 1920 screen and an unscaled overlay
// canvas (world units are screen pixels), for the suites of the frame's UI controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

class CanvasFixture : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 20.0f;

    void SetUp() override {
        folder_ = FreshTestFolder("mx_canvas_");
        engine::RuntimeSettings settings = PortraitPhoneSettings(folder_ / "persistent");
        settings.frameDeltaTime = FrameSeconds;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        canvas_ = engine::RectTransform::Create("Canvas");
        canvas_->gameObject()->AddComponent<engine::Canvas>();
        runtime_->Step();
    }

    void TearDown() override {
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A hit-testable box at the given position (from the parent's centre).
    engine::RectTransform* Box(const std::string& name, engine::Vector2 size, engine::RectTransform* parent = nullptr,
                               engine::Vector2 position = {0.0f, 0.0f}) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, parent != nullptr ? parent : canvas_);
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(position);
        rect->gameObject()->AddComponent<engine::Image>();
        return rect;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime_->Step();
    }

    // The screen centre, where a box without position sits.
    static constexpr engine::Vector2 Centre{540.0f, 960.0f};

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::RectTransform* canvas_ = nullptr;
};

}  // namespace mx::test
