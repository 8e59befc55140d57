/*
 * Follows UIChildMotion panels as a UIActionsHolder switches them between shown and hidden. A
 * requested menu state or popup type shows the matching panels and sends the other bound ones to
 * hide; each panel then moves its items frame by frame and changes its motion state at the end.
 * Checks made before a step see the Process states, and those made after enough frames see the
 * final ones. Immediate requests skip the motion, which the start state and the request carried
 * between scenes depend on.
 */
#include <stdexcept>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "src/frame/ui/NeedToCallMenuStateOnStart.h"

namespace mx::test {
namespace {

using MS = mx::UIMotionState;

class UIActionsHolderTest : public PanelTest {
protected:
    // Shows from the right and hides to the left, with a single item at the origin.
    // PopupType::None keeps the panel out of popup requests.
    UIChildMotion* MenuPanel(const std::string& name, ViewState state) {
        UIChildMotion* panel = Panel(name, state, PopupType::None);
        panel->UiAnimatedGroups.push_back(Group(UIMotionType::Right, UIMotionType::Left, panel->transform()));
        return panel;
    }
    // The counterpart for popups: it scales both ways and has no menu state, so menu requests pass
    // it by.
    UIChildMotion* PopupPanel(const std::string& name, PopupType popup) {
        UIChildMotion* panel = Panel(name, ViewState::None, popup);
        panel->UiAnimatedGroups.push_back(Group(UIMotionType::Scale, UIMotionType::Scale, panel->transform()));
        return panel;
    }
    // One second is 16 frames, longer than the motions of the panels built here, so they have
    // reached their final state afterwards.
    void Settle() { runtime.RunFor(1.0f); }
};

TEST_F(UIActionsHolderTest, CallMenuStateShowsItsPanelAndHidesTheOtherMenuPanels) {
    UIChildMotion* main = MenuPanel("main", ViewState::MainMenu);
    UIChildMotion* play = MenuPanel("play", ViewState::PlayMenu);
    // This panel sits in the menu list with state None, to show that such a panel is not hidden
    // when another state is called.
    UIChildMotion* other = Panel("not a menu panel", ViewState::None, PopupType::None, MS::Showed);
    UIActionsHolder* holder = Holder({main, play, other}, {}, ViewState::MainMenu, true);

    // No frame has been stepped yet, so the start state must have been applied while the holder
    // woke.
    EXPECT_EQ(main->UIMotionState, MS::Showed);  // the start state, at once
    EXPECT_TRUE(main->LatestShowImmed);
    EXPECT_FALSE(play->gameObject()->activeSelf());

    int hidden = 0;
    main->PanelHidedRaly.Add([&](UIChildMotion* p) {
        EXPECT_EQ(p, main);
        ++hidden;
    });
    // Both motions start in the same call: the new panel is active and on its way in while the old
    // one is still on its way out.
    holder->CallMenuState(ViewState::PlayMenu, false);
    EXPECT_EQ(play->UIMotionState, MS::ProcessShow);
    EXPECT_TRUE(play->gameObject()->activeSelf());
    EXPECT_EQ(main->UIMotionState, MS::ProcessHide);
    Settle();
    EXPECT_EQ(play->UIMotionState, MS::Showed);
    EXPECT_EQ(main->UIMotionState, MS::Hided);
    EXPECT_FALSE(main->gameObject()->activeSelf());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(other->UIMotionState, MS::Showed);  // left alone

    // The state already shown plays its show again from the hidden pose.
    holder->CallMenuState(ViewState::PlayMenu, false);
    EXPECT_EQ(play->UIMotionState, MS::ProcessShow);
    // Progress runs toward the hidden pose, so 1.0 means fully hidden; the replay starts there
    // although the panel was on screen a moment ago.
    EXPECT_EQ(ItemProgress(play), 1.0f);

    // A state no panel has hides every menu panel.
    Settle();
    holder->CallMenuState(ViewState::Shop, false);
    Settle();
    EXPECT_EQ(play->UIMotionState, MS::Hided);
    // Hidden and inactive already: it takes the request and keeps it until its next show.
    EXPECT_EQ(main->UIMotionState, MS::ProcessHide);
    EXPECT_FALSE(main->gameObject()->activeSelf());
    EXPECT_EQ(other->UIMotionState, MS::Showed);
}

TEST_F(UIActionsHolderTest, CallPopupShowsItsPanelOnceAndHidesEveryOtherPopupPanel) {
    UIChildMotion* loader = PopupPanel("loader", PopupType::Loader);
    UIChildMotion* login = PopupPanel("login", PopupType::LoginToFacebook);
    // Type None marks a panel that no popup request controls. It has to stay shown even when None
    // itself is requested further down.
    UIChildMotion* unbound = Panel("unbound", ViewState::None, PopupType::None, MS::Showed);
    UIActionsHolder* holder = Holder({}, {loader, login, unbound});
    int loaderShows = 0, loginHides = 0;
    loader->ShowPanelCalled.Add([&](UIChildMotion*) { ++loaderShows; });
    login->HidePanelCalled.Add([&](UIChildMotion*) { ++loginHides; });

    holder->CallPopup(PopupType::Loader);
    EXPECT_EQ(loader->UIMotionState, MS::ProcessShow);
    EXPECT_EQ(login->UIMotionState, MS::ProcessHide);  // hidden already, asked again all the same
    EXPECT_EQ(loginHides, 1);
    Settle();
    EXPECT_EQ(loader->UIMotionState, MS::Showed);

    // The second request must not replay the loader's entry, so its show count stays at 1, while
    // the login panel is asked to hide again and reaches 2.
    holder->CallPopup(PopupType::Loader);  // showing: unchanged, the others still hidden
    EXPECT_EQ(loaderShows, 1);
    EXPECT_EQ(loader->UIMotionState, MS::Showed);
    EXPECT_EQ(loginHides, 2);

    // Asking for None matches no panel to show, which makes it the way to hide the popups that are
    // bound to a type.
    holder->CallPopup(PopupType::None);
    EXPECT_EQ(loader->UIMotionState, MS::ProcessHide);
    EXPECT_EQ(unbound->UIMotionState, MS::Showed);
    Settle();
    holder->CallPopup(PopupType::LoginToFacebook);
    // Both calls fall in the same frame, so the hide has to override a show that has only just
    // begun. The loader was already asked to hide by the CallPopup before it.
    holder->HidePopup(PopupType::LoginToFacebook);
    EXPECT_EQ(login->UIMotionState, MS::ProcessHide);
    EXPECT_EQ(loader->UIMotionState, MS::ProcessHide);
}

TEST_F(UIActionsHolderTest, InstanceIsTheNewestHolderAndEmptyOnceItIsDestroyed) {
    EXPECT_EQ(UIActionsHolder::Instance(), nullptr);
    UIActionsHolder* first = Holder({});
    EXPECT_EQ(UIActionsHolder::Instance(), first);
    UIActionsHolder* second = Holder({});
    EXPECT_EQ(UIActionsHolder::Instance(), second);

    // The newest goes (its scene unloads): nobody reaches it, nor falls back to an older one by accident.
    engine::Object::Destroy(second->gameObject());
    runtime.Step();
    EXPECT_EQ(UIActionsHolder::Instance(), nullptr);
}

TEST_F(UIActionsHolderTest, StateAndPopupButtonsAreBoundAfresh) {
    UIChildMotion* play = MenuPanel("play", ViewState::PlayMenu);
    UIChildMotion* loader = PopupPanel("loader", PopupType::Loader);
    auto* stateButton = engine::RectTransform::Create("state")->gameObject()->AddComponent<engine::Button>();
    auto* popupButton = engine::RectTransform::Create("popup")->gameObject()->AddComponent<engine::Button>();
    int stale = 0;
    // A listener set before the holder wakes stands for one left on the button; binding has to
    // replace it, so it must not run on the press.
    stateButton->onClick.Add([&] { ++stale; });

    // The holder is wired by hand here because the button lists also have to be filled before it
    // wakes, and the Holder helper does not take them.
    auto* go = engine::GameObject::Create("holder");
    go->SetActive(false);
    auto* holder = go->AddComponent<UIActionsHolder>();
    holder->ViewStates.emplace_back(play);
    holder->Popups.emplace_back(loader);
    holder->StatesUIButtons.push_back({stateButton, ViewState::PlayMenu});
    holder->PopupsUIButtons.push_back({popupButton, PopupType::Loader});
    go->SetActive(true);

    stateButton->Press();
    popupButton->Press();
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(play->UIMotionState, MS::ProcessShow);
    EXPECT_EQ(loader->UIMotionState, MS::ProcessShow);
    EXPECT_FALSE(play->LatestShowImmed);
}

TEST_F(UIActionsHolderTest, ARequestedStateIsCarriedToTheNextSceneAndShownAtOnce) {
    // The flag is static and outlives the objects of a test, so it is reset to keep an earlier
    // test from deciding this one.
    NeedToCallMenuStateOnStart::needToCall = false;
    auto* playObject = engine::GameObject::Create("PlayPanel");
    auto* carrier = engine::GameObject::Create("carrier")->AddComponent<NeedToCallMenuStateOnStart>();
    carrier->PlayPanel = playObject;
    playObject->SetActive(false);
    // Whether the play menu counts as open is read from the active state of PlayPanel, so an
    // inactive one leaves the flag alone.
    carrier->CallPlayPanelAfterSyncReload();  // the play menu is not open: nothing
    EXPECT_FALSE(NeedToCallMenuStateOnStart::needToCall);
    playObject->SetActive(true);
    EXPECT_EQ(NeedToCallMenuStateOnStart::Instance(), carrier);
    carrier->CallPlayPanelAfterSyncReload();
    EXPECT_TRUE(NeedToCallMenuStateOnStart::needToCall);

    // The next scene: its carrier wakes before its holder, so the request waits for the first Start.
    engine::GameObject::Create("next carrier")->AddComponent<NeedToCallMenuStateOnStart>();
    EXPECT_TRUE(NeedToCallMenuStateOnStart::needToCall);
    UIChildMotion* play = MenuPanel("play", ViewState::PlayMenu);
    Holder({play});
    // Start runs in this step. By then the holder exists, so the request can be handed over and
    // the flag cleared; using it up earlier would have lost it.
    runtime.Step();
    EXPECT_FALSE(NeedToCallMenuStateOnStart::needToCall);
    EXPECT_EQ(play->UIMotionState, MS::Showed);
    // A carried request is immediate, so one step is enough for the panel to be fully shown.
    EXPECT_TRUE(play->LatestShowImmed);
    EXPECT_TRUE(log.Contains("NeedToCallMenuStateOnStartPlayMenu immed: True"));
}

TEST_F(UIActionsHolderTest, AShowDelayKeepsThePanelAtItsHiddenPoseAndDelaysAHideRequestedMeanwhile) {
    UIChildMotion* panel = MenuPanel("delayed", ViewState::MainMenu);
    panel->OffsetShowTime = 0.25f;
    UIActionsHolder* holder = Holder({panel});
    holder->CallMenuState(ViewState::MainMenu, false);
    // The delay of 0.25 seconds is 4 frames; this runs 3 of them, so the panel is active but its
    // item has not moved.
    runtime.RunFor(0.25f - kFrame);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(ItemProgress(panel), 1.0f);

    panel->HidePanel();  // during the wait: it starts only when the wait is over
    // Half a frame brings the time to 0.21875 seconds, still inside the delay, so the hide has
    // been accepted but cannot finish yet.
    runtime.Step(kFrame / 2);
    EXPECT_EQ(panel->UIMotionState, MS::ProcessHide);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The second half frame reaches exactly 0.25. The wait ends, and with no distance left to
    // travel the hide completes in the same step.
    runtime.Step(kFrame / 2);
    EXPECT_EQ(panel->UIMotionState, MS::Hided);  // every item was at the hidden pose already
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(UIActionsHolderTest, APanelWithoutItemsEndsOnTheFirstFrameTintedAtTheMidpoint) {
    UIChildMotion* bare = Panel("bare", ViewState::MainMenu, PopupType::None);
    UIChildMotion* emptyFirst = Panel("empty first group", ViewState::MainMenu, PopupType::None);
    auto* bg = engine::RectTransform::Create("bg", bare->transform())->gameObject()->AddComponent<engine::Image>();
    bare->BGImages.emplace_back(bg);
    bare->BGVisibleColor = {0, 0, 0, 1};
    bare->BGHidedColor = {1, 1, 1, 0};
    // The first group is left empty on purpose, so progress has to be taken from an item in a
    // later group.
    emptyFirst->UiAnimatedGroups.emplace_back();  // no items: a configuration slip, never read past
    emptyFirst->UiAnimatedGroups.push_back(Group(UIMotionType::Right, UIMotionType::Right, emptyFirst->transform()));
    UIActionsHolder* holder = Holder({bare, emptyFirst});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "first group has no items"));

    holder->CallMenuState(ViewState::MainMenu, false);
    runtime.Step(kFrame);
    EXPECT_EQ(bare->UIMotionState, MS::Showed);
    // With no items there is no progress to follow, so the tint is halfway between the two
    // colours: each channel is (0 + 1) / 2 = 0.5. That value is exact in binary, so it can be
    // compared directly.
    EXPECT_EQ(bg->color(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(emptyFirst->UIMotionState, MS::ProcessShow);
    EXPECT_EQ(ItemProgress(emptyFirst), 1.0f);  // the second group's item
    runtime.RunFor(1.0f);
    EXPECT_EQ(emptyFirst->UIMotionState, MS::Showed);
}

TEST_F(UIActionsHolderTest, InvokeHidePanelHidesOnceAfterTheDelayAndListenerFaultsAreLogged) {
    UIChildMotion* panel = MenuPanel("panel", ViewState::MainMenu);
    // The listener throws while the hide is being announced; the panel must still go on to hide,
    // with the exception written to the log.
    panel->HidePanelCalled.Add([](UIChildMotion*) { throw std::runtime_error("listener fault"); });
    Holder({panel}, {}, ViewState::MainMenu, true);
    panel->InvokeHidePanel(0.5f);
    // Seven of the eight frames in 0.5 seconds: the delayed hide must not have begun yet, and the
    // next single step triggers it.
    runtime.RunFor(0.5f - kFrame);
    EXPECT_EQ(panel->UIMotionState, MS::Showed);
    runtime.Step(kFrame);
    EXPECT_EQ(panel->UIMotionState, MS::ProcessHide);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "listener fault"));
}

TEST_F(UIActionsHolderTest, IndexOfRootIsTheSiblingIndexOfTheTopChildHoldingThePanel) {
    engine::RectTransform* root = engine::RectTransform::Create("Canvas");
    engine::RectTransform::Create("first", root->transform());
    engine::RectTransform* second = engine::RectTransform::Create("second", root->transform());
    second->gameObject()->SetActive(false);
    engine::RectTransform* deep = engine::RectTransform::Create("deep", second->transform());
    auto* panel = deep->gameObject()->AddComponent<UIChildMotion>();
    // The panel lies two levels below Canvas, and its own sibling index is 0. The answer is 1
    // because the index of its ancestor directly under the root is taken, even though that
    // ancestor is inactive.
    EXPECT_EQ(panel->IndexOfRoot(), 1);
    // A panel with no parent is its own root, so there is no child level to measure and the result
    // is 0.
    auto* alone = engine::RectTransform::Create("alone")->gameObject()->AddComponent<UIChildMotion>();
    EXPECT_EQ(alone->IndexOfRoot(), 0);
}

}  // namespace
}  // namespace mx::test
