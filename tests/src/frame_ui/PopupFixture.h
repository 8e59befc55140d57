/*
 * Supplies the popup classes, template builder and fixture shared by the popup tests. MakeTemplate
 * wraps a builder that creates a popup object with a chosen look, Open hands such a template to
 * the PopupController, and the small accessors read back where the background sits and how it
 * looks. The popup classes count their shows, or animate, so that tests can see what the
 * controller called.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/frame/ui/PopupController.h"

namespace mx::test {

// Popups shown without options; two classes so that "one per class" can be seen.
class PlainPopup : public BasePopup, public IPopup<> {
public:
    void Show() override { ++shows; }
    int shows = 0;
};
class OtherPopup : public BasePopup, public IPopup<> {
public:
    void Show() override { ++shows; }
    int shows = 0;
};
// Shown with a tab, like the currency shop.
class TabPopup : public BasePopup, public IPopup<int> {
public:
    void Show(const int& tab) override {
        // The parameter hides the member of the same name, so this-> is needed for the value to
        // reach the popup.
        this->tab = tab;
        ++shows;
    }
    int tab = 0;
    int shows = 0;
};
// Leaves with the usual exit animation.
class AnimatedPopup : public BasePopup, public IPopup<> {
public:
    void Show() override { AnimateShow(); }
    void Close() override { AnimatedClose(); }
};

// The defaults give a black background of alpha 0.7 and no light; a test names just the fields it
// wants to change.
struct PopupLook {
    bool showBg = true;
    engine::Color bg{0.0f, 0.0f, 0.0f, 0.7f};
    bool light = false;
};

template <class T>
std::shared_ptr<engine::Template> MakeTemplate(const std::string& name, PopupLook look = {}) {
    // Name and look are captured by value because the builder can run after this function has
    // returned, when references to its parameters would dangle.
    return engine::Template::FromBuilder(name, [name, look] {
        engine::RectTransform* root = engine::RectTransform::Create(name);
        auto* popup = root->gameObject()->AddComponent<T>();
        popup->set_showBg(look.showBg);
        popup->set_bgColor(look.bg);
        popup->set_showLight(look.light);
        return root->gameObject();
    });
}

class PopupTest : public ::testing::Test {
protected:
    static engine::RuntimeSettings Settings() {
        engine::RuntimeSettings s;
        s.screenWidth = 1080;
        s.screenHeight = 1920;
        s.frameDeltaTime = 1.0f / 16.0f;  // exact in binary: timings add up without drift
        return s;
    }

    PopupController& Popups() { return *Singleton<PopupController>::Instance(); }

    template <class T>
    T* Open(const std::shared_ptr<engine::Template>& mouldset, bool cache = false) {
        // With cache left false the popup is destroyed after closing, so a raw pointer from here
        // must not be used once a later frame has ended.
        return Popups().ShowPopup(PopupInfo<T>(mouldset, cache));
    }

    // Sibling indices can be compared only among children of one parent; the tests rely on the
    // background and the popups sharing theirs.
    int BgIndex() { return Popups().bgImage()->transform()->GetSiblingIndex(); }
    static int IndexOf(IBasePopup* popup) { return popup->transform()->GetSiblingIndex(); }
    bool BgActive() { return Popups().bgImage()->gameObject()->activeSelf(); }
    bool LightActive() { return Popups().lightImage()->gameObject()->activeSelf(); }
    engine::Color BgColor() { return Popups().bgImage()->color(); }

    // GoogleTest builds a new fixture object for each test, so each one begins with its own
    // runtime and log.
    engine::Runtime runtime{Settings()};
    engine::LogCapture log;
};

// Blended channels come from float products and a division, so values such as 0.91 are compared
// within 0.00001 instead of exactly.
inline void ExpectColorNear(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

}  // namespace mx::test
