/*
 * Checks the popup stack kept by PopupController, along with the shared background and light
 * images that follow it. Popups are opened from templates built in code, then the tests compare
 * the stack order, the sibling indices and the blended colour after each change. Opening goes by
 * class: a class that is already open is brought forward instead of being created twice. Closing
 * either destroys the object at the end of the frame or keeps it inactive for reuse, so several
 * tests step the runtime before they look at what is left.
 */
#include <stdexcept>
#include <vector>

#include "PopupFixture.h"
#include "app/root/GameRoot.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/ui/ShowPopupButton.h"

namespace mx::test {
namespace {

using PopupControllerTest = PopupTest;

// Two backgrounds of alpha 0.7 blend to 0.7 + 0.7 * (1 - 0.7) = 0.91. The light follows the top
// popup here: it goes on with B and off again once A is on top.
TEST_F(PopupControllerTest, BackgroundSitsUnderTheTopPopupWithTheBlendOfAllOpenOnes) {
    auto* a = Open<PlainPopup>(MakeTemplate<PlainPopup>("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->shows, 1);
    EXPECT_TRUE(BgActive());
    EXPECT_EQ(BgIndex(), IndexOf(a) - 1);
    ExpectColorNear(BgColor(), {0, 0, 0, 0.7f});
    EXPECT_FALSE(LightActive());

    auto* b = Open<OtherPopup>(MakeTemplate<OtherPopup>("B", {.light = true}));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Popups().OpenedPopups(), (std::vector<IBasePopup*>{a, b}));
    // Between the two: over A, directly under B.
    EXPECT_GT(BgIndex(), IndexOf(a));
    EXPECT_EQ(BgIndex(), IndexOf(b) - 1);
    ExpectColorNear(BgColor(), {0, 0, 0, 0.91f});
    EXPECT_TRUE(LightActive());

    // Closing the top popup has to undo its whole share: the background moves back under A and the
    // alpha returns from 0.91 to 0.7.
    b->Close();
    EXPECT_EQ(Popups().OpenedPopups(), (std::vector<IBasePopup*>{a}));
    EXPECT_EQ(BgIndex(), IndexOf(a) - 1);
    ExpectColorNear(BgColor(), {0, 0, 0, 0.7f});
    EXPECT_FALSE(LightActive());

    a->Close();
    EXPECT_EQ(Popups().OpenedCount(), 0);
    EXPECT_FALSE(BgActive());
}

// The colour is rebuilt from the popups that remain. With A gone it is B's own red at 0.5, not the
// 0.85 mix the two gave together.
TEST_F(PopupControllerTest, ClosingAPopupBelowTheTopLeavesTheBackgroundUnderTheTop) {
    auto* a = Open<PlainPopup>(MakeTemplate<PlainPopup>("A"));
    auto* b = Open<OtherPopup>(MakeTemplate<OtherPopup>("B", {.bg = {1, 0, 0, 0.5f}}));
    a->Close();
    EXPECT_EQ(Popups().OpenedPopups(), (std::vector<IBasePopup*>{b}));
    EXPECT_TRUE(BgActive());
    EXPECT_EQ(BgIndex(), IndexOf(b) - 1);
    ExpectColorNear(BgColor(), {1, 0, 0, 0.5f});
}

TEST_F(PopupControllerTest, BlendColorsIsStraightOverCompositingAndZeroAlphaGivesClear) {
    struct Case {
        engine::Color bottom, top, expected;
    };
    // In the third case the alpha is 0.5 + 0.7 * 0.5 = 0.85, and the red is 1 * 0.5 divided by
    // that alpha, about 0.588, because the channels are stored unmultiplied. A clear bottom
    // returns the top unchanged, and an opaque top hides the bottom completely.
    const std::vector<Case> cases{
        {{0, 0, 0, 0}, {0, 0, 0, 0.7f}, {0, 0, 0, 0.7f}},
        {{0, 0, 0, 0.7f}, {0, 0, 0, 0.7f}, {0, 0, 0, 0.91f}},
        {{0, 0, 0, 0.7f}, {1, 0, 0, 0.5f}, {0.5f / 0.85f, 0, 0, 0.85f}},
        {{0, 0, 1, 0.5f}, {1, 0, 0, 1}, {1, 0, 0, 1}},
        // Nothing is visible: the channels would be 0/0; they read 0, never NaN.
        {{1, 1, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) ExpectColorNear(PopupController::BlendColors(c.bottom, c.top), c.expected);
}

// Position and colour are separate matters: B moves the background up to sit under itself, while
// the blend still holds A's 0.7 alone.
TEST_F(PopupControllerTest, PopupsWithoutBackgroundAddNoColourButStillTakeItUnderThemselves) {
    auto* a = Open<PlainPopup>(MakeTemplate<PlainPopup>("A"));
    auto* b = Open<OtherPopup>(MakeTemplate<OtherPopup>("B", {.showBg = false}));
    ExpectColorNear(BgColor(), {0, 0, 0, 0.7f});
    EXPECT_EQ(BgIndex(), IndexOf(b) - 1);
    EXPECT_GT(BgIndex(), IndexOf(a));

    b->Close();
    a->Close();
    // With no contributing popup in the stack the blend stays at its clear starting value, so
    // nothing of the earlier 0.7 may linger.
    Open<OtherPopup>(MakeTemplate<OtherPopup>("alone", {.showBg = false}));
    ExpectColorNear(BgColor(), {0, 0, 0, 0});
}

TEST_F(PopupControllerTest, ASecondRequestForAnOpenClassBringsThatOneToTheFrontAndShowsItAgain) {
    auto* a = Open<PlainPopup>(MakeTemplate<PlainPopup>("A"));
    auto* b = Open<OtherPopup>(MakeTemplate<OtherPopup>("B"));
    // The class decides, not the template: the second template yields no new object, and the
    // caller gets the popup that is already open.
    auto* again = Open<PlainPopup>(MakeTemplate<PlainPopup>("another template of the same class"));

    EXPECT_EQ(again, a);
    EXPECT_EQ(a->shows, 2);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PlainPopup>().size(), 1u);
    // The stack order changes from A, B to B, A, and the sibling order must change with it, or the
    // background would end up under the wrong popup.
    EXPECT_EQ(Popups().OpenedPopups(), (std::vector<IBasePopup*>{b, a}));
    EXPECT_GT(IndexOf(a), IndexOf(b));
    EXPECT_EQ(BgIndex(), IndexOf(a) - 1);
    EXPECT_GT(BgIndex(), IndexOf(b));
}

TEST_F(PopupControllerTest, AReusedClassIsDeactivatedOnCloseAndReopenedWithTheNewOptions) {
    auto shop = MakeTemplate<TabPopup>("Shop");
    // The second argument of PopupInfo asks for reuse, and the 3 travels through ShowPopup to the
    // popup's own Show as its tab.
    auto* first = Popups().ShowPopup(PopupInfo<TabPopup>(shop, true), 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tab, 3);
    // A Ref turns false once its object is destroyed, so it can tell a kept popup from a deleted
    // one where a raw pointer could not.
    engine::Ref<TabPopup> held(first);

    first->Close();
    // Destruction takes effect at the end of a frame, so only after this step does a live Ref
    // prove that the popup was kept.
    runtime.Step();
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->gameObject()->activeSelf());
    EXPECT_FALSE(BgActive());

    // A different template of the same class still returns the kept object, now active again and
    // with its tab changed from 3 to 1.
    auto* second = Popups().ShowPopup(PopupInfo<TabPopup>(MakeTemplate<TabPopup>("Shop2"), true), 1);
    EXPECT_EQ(second, held.Get());
    EXPECT_EQ(second->tab, 1);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(BgIndex(), IndexOf(second) - 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<TabPopup>(true).size(), 1u);
}

TEST_F(PopupControllerTest, APopupWithoutReuseIsDestroyedOnClose) {
    engine::Ref<PlainPopup> a(Open<PlainPopup>(MakeTemplate<PlainPopup>("A")));
    a->Close();
    EXPECT_FALSE(a->gameObject()->activeSelf());  // off at once, gone at the end of the frame
    // The step carries out the pending destruction; before it the object is still there, which is
    // why the previous check may use the Ref.
    runtime.Step();
    EXPECT_FALSE(a);
}

TEST_F(PopupControllerTest, MissingTemplatesAndWrongClassesAreLoggedAndOpenNothing) {
    EXPECT_EQ(Popups().GetPopupByType(PopupType::Reserved3), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no popup template for PopupType Reserved3"));
    // A failed request answers with null, so callers have to check the result before they use the
    // popup.
    EXPECT_EQ(Popups().ShowPopup(PopupInfo<PlainPopup>(Popups().GetPopupByType(PopupType::Settings), false)), nullptr);
    EXPECT_EQ(Popups().GetPopupByType(TwinablePopup::Reserved6), nullptr);

    // A template carrying another class: nothing stays behind.
    EXPECT_EQ(Open<OtherPopup>(MakeTemplate<PlainPopup>("wrong class")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "carries no popup of class"));
    EXPECT_EQ(engine::Object::FindObjectsOfType<PlainPopup>(true).size(), 0u);
    EXPECT_EQ(Popups().OpenedCount(), 0);
    EXPECT_FALSE(BgActive());
}

TEST_F(PopupControllerTest, DictionaryEntriesWinOverRegisteredTemplates) {
    // The registered template is found through its name, made from the enum type and value, as in
    // PopupType.Settings.
    engine::Template::Register(MakeTemplate<PlainPopup>(PopupDictioary::TemplateName(PopupType::Settings)));
    EXPECT_EQ(Popups().GetPopupByType(PopupType::Settings)->name(), "PopupType.Settings");
    auto own = MakeTemplate<PlainPopup>("own");
    // An explicit dictionary entry now takes precedence, although the registered template of the
    // same type is still there.
    Popups().popupDictionary().Set(PopupType::Settings, own);
    EXPECT_EQ(Popups().GetPopupByType(PopupType::Settings), own);
}

TEST_F(PopupControllerTest, ClosePopupClosesTheLowestOfItsClassAndCloseAllGoesTopDown) {
    auto* a = Open<PlainPopup>(MakeTemplate<PlainPopup>("A"));
    auto* b = Open<OtherPopup>(MakeTemplate<OtherPopup>("B"));
    std::vector<IBasePopup*> closed;
    Popups().PopupClosedEvent.Add([&](IBasePopup* p) { closed.push_back(p); });

    Popups().ClosePopup<TabPopup>();  // none open: nothing
    EXPECT_EQ(Popups().OpenedCount(), 2);
    // Both A and B implement this interface, so the match is not unique. The search runs from the
    // bottom of the stack and takes A.
    Popups().ClosePopup<IPopup<>>();  // an interface: the lowest popup shown without options
    EXPECT_EQ(closed, (std::vector<IBasePopup*>{a}));

    auto* c = Open<PlainPopup>(MakeTemplate<PlainPopup>("C"));
    // The stack is now B, C. Closing from the top gives C and then B, so with the earlier A the
    // record reads a, c, b.
    Popups().CloseAllPopups();
    EXPECT_EQ(closed, (std::vector<IBasePopup*>{a, c, b}));
    EXPECT_FALSE(BgActive());
    Popups().CloseAllPopups();  // empty stack: nothing
    EXPECT_EQ(closed.size(), 3u);
}

TEST_F(PopupControllerTest, AnAnimatedExitLeavesTheStackWhenItsAnimationEnds) {
    auto* animated = Open<AnimatedPopup>(MakeTemplate<AnimatedPopup>("animated"));
    Open<PlainPopup>(MakeTemplate<PlainPopup>("plain"));
    // The plain popup leaves during this call, while the animated one has only begun its exit and
    // still counts as open.
    Popups().CloseAllPopups();
    EXPECT_EQ(Popups().OpenedPopups(), (std::vector<IBasePopup*>{animated}));
    animated->Close();  // a second request during the exit changes nothing
    // Two frames of 1/16 second are enough to see the shrinking under way. The next 0.25 seconds
    // bring the total to 0.375, by which time the exit has finished and the popup has left the
    // stack.
    runtime.RunFor(0.125f);
    EXPECT_EQ(Popups().OpenedCount(), 1);
    EXPECT_LT(animated->transform()->localScale().x, 1.0f);
    runtime.RunFor(0.25f);
    EXPECT_EQ(Popups().OpenedCount(), 0);
    EXPECT_FALSE(BgActive());
}

TEST_F(PopupControllerTest, EventsAreRaisedOncePerShowAndCompletedCloseAndListenerFaultsStayInside) {
    int opened = 0, closed = 0;
    // This listener counts before it throws, so the test can show both that it ran and that its
    // exception reached the log rather than the caller of Open.
    Popups().PopupOpenedEvent.Add([&](IBasePopup*) {
        ++opened;
        throw std::runtime_error("observer fault");
    });
    Popups().PopupClosedEvent.Add([&](IBasePopup*) { ++closed; });
    auto* a = Open<PlainPopup>(MakeTemplate<PlainPopup>("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "observer fault"));
    a->Close();
    // The pointer is still valid here, because no frame has been stepped since the first Close and
    // the object goes only at the end of one.
    a->Close();  // no longer in the stack: no second event
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupControllerTest, APopupDestroyedFromOutsideLeavesTheStack) {
    auto* a = Open<PlainPopup>(MakeTemplate<PlainPopup>("A"));
    auto* b = Open<OtherPopup>(MakeTemplate<OtherPopup>("B"));
    // This bypasses Close entirely, so the stack has to notice by itself that B no longer exists
    // and must not hand out a dangling pointer.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Popups().OpenedPopups(), (std::vector<IBasePopup*>{a}));
    // The request finds A still open and shows it again; that pass over the stack also puts the
    // background and its colour right.
    Open<PlainPopup>(MakeTemplate<PlainPopup>("A again"));  // next operation tidies the looks
    EXPECT_EQ(BgIndex(), IndexOf(a) - 1);
    ExpectColorNear(BgColor(), {0, 0, 0, 0.7f});
}

TEST_F(PopupControllerTest, ShowPopupButtonOpensItsTypeOrBringsAnOpenPopupToTheFront) {
    Popups().popupDictionary().Set(PopupType::Settings, MakeTemplate<OtherPopup>("Settings"));
    auto* rect = engine::RectTransform::Create("button");
    // The button and type are set while the object is inactive, so that enabling it finds both in
    // place.
    rect->gameObject()->SetActive(false);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    auto* opener = rect->gameObject()->AddComponent<ShowPopupButton>();
    opener->set_button(button);
    opener->set_type(PopupType::Settings);
    rect->gameObject()->SetActive(true);
    rect->gameObject()->SetActive(false);  // enabling again must not add a second listener
    rect->gameObject()->SetActive(true);

    // With no popup open, the press goes to the dictionary and opens the template set for
    // Settings. A doubled listener would show up as two shows below.
    button->Press();
    ASSERT_EQ(Popups().OpenedCount(), 1);
    auto* settings = dynamic_cast<OtherPopup*>(Popups().OpenedPopups()[0]);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->shows, 1);

    auto* plain = Open<PlainPopup>(MakeTemplate<PlainPopup>("plain"));
    // The stack is settings, plain before this press, so settings is the lowest match. It is shown
    // a second time and the order becomes plain, settings.
    button->Press();  // any popup shown without options answers: the lowest one comes to the front
    EXPECT_EQ(Popups().OpenedPopups(), (std::vector<IBasePopup*>{plain, settings}));
    EXPECT_EQ(settings->shows, 2);
}

TEST_F(PopupControllerTest, TheInstallStepRegistersTheManagerInTheServiceContainer) {
    root::GameRoot::ComposeSubsystems({root::Subsystem::Frame});
    AllServiceBootstrap2::RegisterAll();
    // EXPECT rather than ASSERT lets the test go on after a failure, so Release still runs and the
    // composed root does not reach the next test.
    EXPECT_EQ(AllServices::Container().Single<PopupController>(), &Popups());
    root::GameRoot::Release();
}

}  // namespace
}  // namespace mx::test
