/*
 * Covers the views that follow a running authorization and the popup that links social accounts.
 * An authorization or link is started on the manager, Pump() runs the game until it has ended, and
 * the tests read which objects are active and which switches can be used. The views are built by
 * hand in Views(), while popups come from the popup manager.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/social/login/AwaitLoginFBPopup.h"
#include "src/social/login/FBButtonsAndViews.h"
#include "src/social/login/LinkSocialAccountsPopup.h"
#include "src/social/signin/AppleInit.h"
#include "tests/src/social/SocialFixture.h"

namespace mx::test {
namespace {

class LoginViewsTest : public SocialFixture {
protected:
    // The root stays inactive until the references are set, so that the component finds them in
    // place when SetActive(true) starts it.
    FBButtonsAndViews* Views() {
        engine::GameObject* root = engine::GameObject::Create("Views");
        root->SetActive(false);
        auto* views = root->AddComponent<FBButtonsAndViews>();
        engine::GameObject* button = engine::GameObject::Create("LoginButton");
        views->_callLoginButtonInMainMenu = button->AddComponent<engine::Button>();
        views->awaitAuthAndSyncOnServerInMainMenu = engine::GameObject::Create("AwaitInMenu");
        views->awaitAuthAndSyncOnServerInPlayPanel = engine::GameObject::Create("AwaitInPlay");
        views->sharedLockPanelWhileSyncProcess = engine::GameObject::Create("Lock");
        root->SetActive(true);
        return views;
    }
    bool Overlay(FBButtonsAndViews* views) const {
        return views->awaitAuthAndSyncOnServerInPlayPanel.Get()->activeSelf();
    }
    bool LoginButton(FBButtonsAndViews* views) const {
        return views->_callLoginButtonInMainMenu.Get()->gameObject()->activeSelf();
    }
};

TEST_F(LoginViewsTest, TheOverlayShowsWhileAnAuthorizationRunsAndTheLoginButtonWhenItEnds) {
    FBButtonsAndViews* views = Views();
    EXPECT_EQ(views->LoginButtonState(), CurrentViewState::Show) << "authorized without a Facebook link";
    EXPECT_FALSE(Overlay(views));

    manager_->Authorization(false, false);
    EXPECT_EQ(Open<AwaitLoginFBPopup>().size(), 1u) << "the wait popup at the start of the authorization";
    // Asks the views to take over the state at once, without a step of the runtime. The overlay
    // then appears, and the wait popup that is already open must not be opened a second time.
    views->CheckAuthState();
    EXPECT_TRUE(Overlay(views));
    EXPECT_FALSE(LoginButton(views));
    EXPECT_EQ(Open<AwaitLoginFBPopup>().size(), 1u);

    // From here on the test makes no further call to CheckAuthState(): the views have to notice
    // the end of the sync themselves.
    ASSERT_TRUE(Pump([&] { return manager_->IsSyncEnded(); }));
    EXPECT_FALSE(Overlay(views));
    EXPECT_TRUE(LoginButton(views));
    EXPECT_TRUE(Open<AwaitLoginFBPopup>().empty()) << "the wait popup closes with the overlay";
    // 7 is no CurrentViewState, and the setter refuses it with an exception instead of keeping it.
    EXPECT_THROW(views->set_AwaitAuthViewState(static_cast<CurrentViewState>(7)), std::out_of_range);
}

TEST_F(LoginViewsTest, TheDelayedLoginButtonDoesNotShowOnceItsStateIsSet) {
    FBButtonsAndViews* views = Views();
    // The state is set before StartUpdateFinished(), which starts the delayed show. The 90 steps
    // leave the delay time to run out, and the state set here must still hold.
    views->set_LoginButtonState(CurrentViewState::HideImmediately);
    views->StartUpdateFinished();
    for (int i = 0; i < 90; ++i) runtime_->Step();
    EXPECT_EQ(views->LoginButtonState(), CurrentViewState::HideImmediately);
    EXPECT_FALSE(views->isCheckFbButtonAnimator);
}

TEST_F(LoginViewsTest, ALinkedGoogleAccountShowsItsSwitchOnAndLocked) {
    manager_->AddLinkToGoogle("google-id-token-linked", false);
    // The link has to be complete before the popup opens, since the switches are checked right
    // after showing it.
    ASSERT_TRUE(Pump([&] { return manager_->IsGoogleLinked() && manager_->IsSyncEnded(); }));
    AppleInit::Instance()->Initialize();
    LinkSocialAccountsPopup* popup = popups_->ShowPopup(
        PopupInfo<LinkSocialAccountsPopup>(popups_->GetPopupByType(PopupType::LinkSocialAccounts), false));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Toggle(2)->isOn());
    // A linked account's switch is locked, so it cannot be turned off here; the other two remain
    // off and usable.
    EXPECT_FALSE(popup->Toggle(2)->IsInteractable());
    for (int i : {0, 1}) {
        EXPECT_FALSE(popup->Toggle(i)->isOn()) << i;
        EXPECT_TRUE(popup->Toggle(i)->IsInteractable()) << i;
    }
}

}  // namespace
}  // namespace mx::test
