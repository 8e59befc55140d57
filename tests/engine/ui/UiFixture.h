#pragma once

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace uitest {

using namespace engine;

// A 1000 x 500 screen with one overlay canvas (scale 1): screen pixels are canvas units and
// the canvas centre is (500, 250).
struct UiFixture : ::testing::Test {
    std::unique_ptr<Runtime> rt;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;

    void SetUp() override {
        RuntimeSettings s;
        s.screenWidth = 1000;
        s.screenHeight = 500;
        s.logToConsole = false;
        rt = std::make_unique<Runtime>(s);
        GameObject* go = GameObject::Create("Canvas");
        root = go->AddComponent<RectTransform>();
        canvas = go->AddComponent<Canvas>();
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { rt.reset(); }

    // A centred box at `pos` (offset from the parent's centre) of `size`.
    static RectTransform* Box(const char* name, RectTransform* parent, Vector2 pos, Vector2 size) {
        RectTransform* r = RectTransform::Create(name, parent);
        r->set_sizeDelta(size);
        r->set_anchoredPosition(pos);
        return r;
    }
    static Image* ImageBox(const char* name, RectTransform* parent, Vector2 pos, Vector2 size) {
        return Box(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }
    // Screen point of a parent-centre offset under the canvas.
    static Vector2 Screen(Vector2 offset) { return Vector2(500.f, 250.f) + offset; }
    void Frames(int n, float dt = 1.f / 60.f) { rt->RunFrames(n, dt); }
};

}  // namespace uitest
