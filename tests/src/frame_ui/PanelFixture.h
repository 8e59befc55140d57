/*
 * Builds small UI scenes in code for tests of UIChildMotion panels and their UIActionsHolder.
 * Group makes the moving items, Panel makes the object that owns them, and Holder links finished
 * panels and wakes the holder last. Time moves only when a test steps the shared runtime, and the
 * log capture beside it records what the code reports.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/frame/ui/UIChildMotion.h"

namespace mx::test {

class PanelTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 16.0f;  // exact in binary: timings add up without drift

    static engine::RuntimeSettings Settings() {
        engine::RuntimeSettings s;
        s.screenWidth = 1080;
        s.screenHeight = 1920;
        s.frameDeltaTime = kFrame;
        return s;
    }

    // A group of one item per position, moving the given ways.
    static UIAnimatedGroup Group(UIMotionType showFrom, UIMotionType hideTo, engine::Transform* parent,
                                 std::vector<engine::Vector2> positions = {{0, 0}}) {
        // Items are parented to the given transform, normally the panel's own, so the panel has to
        // exist before its group is made.
        UIAnimatedGroup group;
        group.ShowFrom = showFrom;
        group.HideTo = hideTo;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            engine::RectTransform* item = engine::RectTransform::Create("item" + std::to_string(i), parent);
            item->set_anchoredPosition(positions[i]);
            item->gameObject()->AddComponent<engine::Image>();
            group.GroupTransforms.emplace_back(item);
        }
        return group;
    }

    // A panel object with its groups; Init runs as the holder's wake would run it.
    UIChildMotion* Panel(const std::string& name, ViewState state, PopupType popup,
                         mx::UIMotionState initial = mx::UIMotionState::Hided) {
        engine::RectTransform* rect = engine::RectTransform::Create(name);
        auto* panel = rect->gameObject()->AddComponent<UIChildMotion>();
        panel->MenuState = state;
        panel->PopupType = popup;
        // The starting state is written directly, without playing a motion, so a test can begin
        // with a panel that already counts as shown.
        panel->UIMotionState = initial;
        return panel;
    }

    UIActionsHolder* Holder(std::vector<UIChildMotion*> menus, std::vector<UIChildMotion*> popups = {},
                            ViewState start = ViewState::None, bool immediately = false) {
        auto* go = engine::GameObject::Create("holder");
        // The object stays inactive while its lists and start state are filled in; activating it
        // first would wake the holder with nothing to work on.
        go->SetActive(false);
        auto* holder = go->AddComponent<UIActionsHolder>();
        for (auto* p : menus) holder->ViewStates.emplace_back(p);
        for (auto* p : popups) holder->Popups.emplace_back(p);
        holder->StartState = start;
        holder->Immediately = immediately;
        go->SetActive(true);
        return holder;
    }

    static float ItemProgress(const UIChildMotion* panel) { return panel->Progress(); }

    // Frames (of kFrame) until the predicate holds; -1 when it does not within the limit.
    int FramesUntil(const std::function<bool()>& done, int limit = 200) {
        // The step comes before the check, so the result is at least 1 even if the predicate
        // already held. The default limit of 200 frames is 12.5 seconds.
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Step(kFrame);
            if (done()) return frame;
        }
        return -1;
    }

    // Members are built in this order and destroyed in reverse, so the runtime exists for the
    // whole life of the log capture.
    engine::Runtime runtime{Settings()};
    engine::LogCapture log;
};

}  // namespace mx::test
