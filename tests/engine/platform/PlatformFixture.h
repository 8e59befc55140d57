#pragma once

// A hidden window on a private virtual display, an engine with a screen of the window's size and the
// renderer, for the tests that draw or read SDL's events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"
#include "tests/support/VirtualDisplay.h"

namespace platformtest {

struct PlatformFixture : ::testing::Test {
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    std::unique_ptr<mx::test::VirtualDisplay> display;
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::platform::Window> window;
    std::unique_ptr<engine::platform::GlRenderer> renderer;
    std::unique_ptr<engine::platform::SdlInput> input;
    engine::LogCapture log;

    void SetUp() override {
        display = std::make_unique<mx::test::VirtualDisplay>();
        ASSERT_TRUE(display->ready()) << display->why();
        engine::RuntimeSettings s;
        s.screenWidth = kWidth;
        s.screenHeight = kHeight;
        s.logToConsole = false;
        rt = std::make_unique<engine::Runtime>(s);
        engine::Input::Reset();
        engine::platform::WindowSettings ws;
        ws.width = kWidth;
        ws.height = kHeight;
        ws.hidden = true;
        ws.vsync = false;
        std::string why;
        window = engine::platform::Window::Open(ws, &why);
        ASSERT_TRUE(window) << why;
        renderer = std::make_unique<engine::platform::GlRenderer>();
        input = std::make_unique<engine::platform::SdlInput>(*window);
    }
    void TearDown() override {
        // GL objects go while their context is there.
        input.reset();
        renderer.reset();
        rt.reset();
        window.reset();
        display.reset();
    }
};

}  // namespace platformtest
