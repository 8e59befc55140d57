/*
 * Raises the show and hide events of bare panels by hand and checks what the shared blur and the
 * sliding top bar do in answer. A blur test makes its panels first, then the blur that watches
 * them, then invokes events and steps frames while the fade runs. Results are read from the
 * image's alpha and from sibling order, where a blur one index before a panel's root lies directly
 * behind it. The top bar is judged by its position and by how often its show event fires.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/frame/panels/SharedBlurPanel.h"
#include "src/frame/panels/TopPanelAnimator.h"
#include "src/frame/ui/UIChildMotion.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

class SharedPanelsTest : public CanvasFixture {
protected:
    // A panel directly under the canvas, shown (menu state or popup type set by the caller).
    UIChildMotion* Panel(const std::string& name) {
        auto* panel = Box(name, {100, 100})->gameObject()->AddComponent<UIChildMotion>();
        panel->UIMotionState = UIMotionState::Showed;
        return panel;
    }
    // The event carries just the panel pointer, so the state and the immediate flag must be on the
    // panel before it is raised.
    static void Show(UIChildMotion* panel, bool immediately) {
        panel->UIMotionState = UIMotionState::Showed;
        panel->LatestShowImmed = immediately;
        panel->ShowPanelCalled.Invoke(panel);
    }
    static void Hide(UIChildMotion* panel) {
        panel->UIMotionState = UIMotionState::ProcessHide;
        panel->HidePanelCalled.Invoke(panel);
    }
    // The blur, made after the panels it watches.
    SharedBlurPanel* Blur() {
        engine::RectTransform* rect = Box("Blur", {1080, 1920});
        rect->transform()->SetAsFirstSibling();
        auto* image = rect->GetComponent<engine::Image>();
        image->set_color({1, 1, 1, 0});
        // The object is switched off while the component is added and filled, so that it first
        // becomes active with its image, view states and popup types in place.
        rect->gameObject()->SetActive(false);
        auto* blur = rect->gameObject()->AddComponent<SharedBlurPanel>();
        blur->TranslucentImage = image;
        blur->ViewStates = {ViewState::MainMenu};
        blur->Popups = {PopupType::Settings, PopupType::StartRiderSetup};
        rect->gameObject()->SetActive(true);
        return blur;
    }
    static float Alpha(const SharedBlurPanel& blur) { return blur.TranslucentImage->color().a; }
};

TEST_F(SharedPanelsTest, TheBlurFadesInBehindAnAnimatedPanelAndAtOnceBehindAnImmediateOne) {
    UIChildMotion* menu = Panel("Menu");
    menu->MenuState = ViewState::MainMenu;
    UIChildMotion* garage = Panel("Garage");
    garage->MenuState = ViewState::TutorialsMenu;
    SharedBlurPanel* blur = Blur();

    Show(menu, false);
    runtime_->Step();  // 3 a second for 1/20 s
    EXPECT_NEAR(Alpha(*blur), 0.15f, 1e-4f);
    // Ten more frames would add 1.5 at that rate, so an alpha of exactly 1 also shows that the
    // fade stops at its top.
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(*blur), 1.0f);
    EXPECT_EQ(blur->transform()->GetSiblingIndex() + 1, menu->IndexOfRoot());

    Show(garage, true);  // a panel without the blur
    Frames(7);
    EXPECT_FLOAT_EQ(Alpha(*blur), 0.0f);
    Show(menu, true);
    // No frame runs between the event and this check: an immediate show sets the full alpha inside
    // the event itself.
    EXPECT_FLOAT_EQ(Alpha(*blur), 1.0f);
}

TEST_F(SharedPanelsTest, TheBlurStaysUnderTheLastPopupAndReturnsUnderTheMenuWhenAllHaveClosed) {
    UIChildMotion* menu = Panel("Menu");
    menu->MenuState = ViewState::MainMenu;
    UIChildMotion* settings = Panel("Settings");
    settings->PopupType = PopupType::Settings;
    UIChildMotion* setup = Panel("Setup");
    setup->PopupType = PopupType::StartRiderSetup;
    SharedBlurPanel* blur = Blur();
    Show(menu, true);
    Show(settings, false);
    Show(setup, false);
    Frames(5);
    // Relative order is now Menu, Settings, Blur, Setup. The index is kept to show that closing
    // Settings, which lies behind the blur, moves nothing.
    const int underSetup = blur->transform()->GetSiblingIndex();
    EXPECT_EQ(underSetup + 1, setup->IndexOfRoot());

    Hide(settings);  // the other popup is still shown: the blur stays
    Frames(5);
    EXPECT_EQ(blur->transform()->GetSiblingIndex(), underSetup);
    EXPECT_FLOAT_EQ(Alpha(*blur), 1.0f);
    Hide(setup);
    Frames(5);
    EXPECT_EQ(blur->transform()->GetSiblingIndex() + 1, menu->IndexOfRoot());
    EXPECT_FLOAT_EQ(Alpha(*blur), 1.0f);
}

TEST_F(SharedPanelsTest, TheTopBarSlidesOnlyWhenItsStateChanges) {
    engine::RectTransform* bar = Box("TopBar", {1080, 120}, nullptr, {0, 900});
    auto* animator = bar->gameObject()->AddComponent<TopPanelAnimator>();
    animator->offset = 200.0f;
    animator->speed = 0.5f;
    int shows = 0;
    animator->OnShow.Add([&] { ++shows; });
    runtime_->Step();  // starts
    EXPECT_EQ(TopPanelAnimator::Instance(), animator);
    const engine::Vector3 shown = bar->transform()->position();

    animator->Show();  // already shown
    EXPECT_EQ(shows, 0);
    animator->Hide();
    // Twelve frames of 1/20 s are 0.6 s, enough for the slide to end, so the bar rests the whole
    // offset of 200 away from where it was.
    Frames(12);
    EXPECT_NEAR(bar->transform()->position().y, shown.y + 200.0f, 1e-3f);
    animator->Show();
    EXPECT_EQ(shows, 1);
    Frames(12);
    EXPECT_NEAR(bar->transform()->position().y, shown.y, 1e-3f);
}

}  // namespace
}  // namespace mx::test
