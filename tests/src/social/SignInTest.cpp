/*
 * Covers signing in with Apple, Google and Facebook against the SDKs' local versions, and the
 * popups that show the outcome. SdkSettings decides how a local SDK answers, so a test sets it
 * before the login starts. Results arrive through events, some of them static, and only after the
 * runtime has stepped; handlers that refer to a test's local variables are therefore removed at
 * its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/LocalAppleAuthManager.h"
#include "engine/sdk/LocalGoogleSignIn.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/storage/SecureStorage.h"
#include "src/social/login/LinkSocialAccountsPopup.h"
#include "src/social/login/ReturnOrLinkToSoc.h"
#include "src/account/TokenHelper.h"
#include "src/social/signin/AppleInit.h"
#include "src/social/signin/FBInit.h"
#include "src/social/signin/GoogleInit.h"
#include "tests/src/social/SocialFixture.h"

namespace mx::test {
namespace {

class SignInTest : public SocialFixture {
protected:
    LinkSocialAccountsPopup* ShowLinks() {
        return popups_->ShowPopup(
            PopupInfo<LinkSocialAccountsPopup>(popups_->GetPopupByType(PopupType::LinkSocialAccounts), false));
    }
};

TEST_F(SignInTest, EveryAppleLoginSendsAFreshRandomNonce) {
    AppleInit* apple = AppleInit::Instance();
    apple->Initialize();
    ASSERT_TRUE(apple->IsInitialize());
    // The nonce can be read back only from the local manager, so the cast must succeed before the
    // logins are made.
    auto* manager = dynamic_cast<engine::LocalAppleAuthManager*>(apple->manager());
    ASSERT_NE(manager, nullptr);
    apple->SignIn();
    const std::string first = manager->lastNonce();
    apple->SignIn();
    const std::string second = manager->lastNonce();
    // A nonce ties a login's reply to its request, so it must differ from login to login and must
    // not come from something fixed such as the device id.
    EXPECT_EQ(first.size(), 64u);
    EXPECT_NE(first, second);
    EXPECT_NE(first, manager_->DeviceId()) << "not the device id";
    EXPECT_TRUE(LogNeverShows(first));
}

TEST_F(SignInTest, AnAppleErrorTurnsItsLinkSwitchOffAndUsableAgain) {
    AppleInit::Instance()->Initialize();
    LinkSocialAccountsPopup* popup = ShowLinks();
    ASSERT_NE(popup, nullptr);
    SliderSwitchWrapper* appleSwitch = popup->Toggle(1);
    EXPECT_FALSE(appleSwitch->isOn());
    EXPECT_TRUE(appleSwitch->IsInteractable());

    appleSwitch->set_isOn(true);  // the SDK settings hold no identity: the login fails
    // The switch is locked from the moment the login starts, so a second login cannot be started
    // from it while the first is running.
    EXPECT_FALSE(appleSwitch->IsInteractable()) << "locked while signing in";
    // The failure arrives in a later step; then the switch goes off and can be used for another
    // try.
    for (int i = 0; i < 5; ++i) runtime_->Step();
    EXPECT_FALSE(appleSwitch->isOn());
    EXPECT_TRUE(appleSwitch->IsInteractable());
    EXPECT_TRUE(log_->Contains(engine::LogType::Warning, "Sign in with Apple failed"));
    EXPECT_FALSE(popup->Toggle(0)->isOn());
    EXPECT_FALSE(popup->Toggle(2)->isOn());
}

TEST_F(SignInTest, ACancelledGoogleSignInForgetsTheStoredSignInOnTheMainThread) {
    engine::SdkSettings sdk;
    sdk.google.result = "cancelled";
    engine::SdkSettings::Set(sdk);
    // The user id is kept in the preferences but the token in secure storage, so both are filled
    // in to look like an earlier sign-in.
    PrefsHelper::SetString(GoogleInit::GoogleUserIdKey, "old-id");
    engine::storage::SecureStorage::Set(GoogleInit::GoogleUserTokenKey, "old-token");
    int aborts = 0;
    auto counted = GoogleInit::SignInAbort.Add([&] { ++aborts; });
    GoogleInit::Instance()->SignIn();
    if (auto* local = dynamic_cast<engine::LocalGoogleSignIn*>(&engine::GoogleSignIn::DefaultInstance())) {
        // Waits for the worker without stepping the runtime. With the worker finished and the
        // count still 0, the abort must be waiting for the main thread, where the next Step()
        // delivers it.
        local->WaitIdle();  // the SDK's worker has ended
    }
    EXPECT_EQ(aborts, 0) << "nothing runs on the worker";
    runtime_->Step();
    EXPECT_EQ(aborts, 1);
    EXPECT_FALSE(PrefsHelper::HasKey(GoogleInit::GoogleUserIdKey));
    EXPECT_FALSE(GoogleInit::SignInComplete());
    // SignInAbort is static and outlives the test, while the handler refers to the local counter.
    GoogleInit::SignInAbort.Remove(counted);
}

TEST_F(SignInTest, AConflictForAPlayerWithoutSocialLinksOffersOnlySigningInAsTheOwner) {
    int rights = 0;
    ReturnOrLinkToSocPopupData data;
    data.MessageType = LoginPoppupType::AppleLinkAuth;
    // This account has no links, so the left choice must be neither shown nor run; running it
    // fails the test.
    data.LeftBtn = [] { FAIL() << "no link-anyway for an account without links"; };
    data.RightBtn = [&] { ++rights; };
    PrefsHelper::SetInt(PrefsKeys::NeedAddFirstCoinsAfterLogin, 1);
    ReturnOrLinkToSoc::FastShow(data);
    ASSERT_EQ(Open<ReturnOrLinkToSoc>().size(), 1u);
    ReturnOrLinkToSoc* popup = Open<ReturnOrLinkToSoc>().front();
    EXPECT_FALSE(popup->_leftButton.Get()->gameObject()->activeSelf());
    // Index 1 is the Apple group, matching the message type. It shows its sign-in-only part, and
    // no group shows the part for linking.
    for (std::size_t i = 0; i < popup->_socialUIGroups.size(); ++i) {
        EXPECT_FALSE(popup->_socialUIGroups[i]._linkAuth.Get()->activeSelf());
        EXPECT_EQ(popup->_socialUIGroups[i]._authOnly.Get()->activeSelf(), i == 1) << i;
    }
    // Showing the popup already removes this preference, before a button is pressed.
    EXPECT_FALSE(PrefsHelper::HasKey(PrefsKeys::NeedAddFirstCoinsAfterLogin));
    popup->_rightButton.Get()->Press();
    EXPECT_EQ(rights, 1);
    for (int i = 0; i < 30; ++i) runtime_->Step();
    EXPECT_TRUE(Open<ReturnOrLinkToSoc>().empty());
}

TEST_F(SignInTest, AFacebookLoginTheSdkRestoresIsRecognisedWithoutLinkingAgain) {
    engine::SdkSettings sdk;
    sdk.facebook.userId = "alice-fb";
    sdk.facebook.accessToken = "fb-token-alice";
    // The SDK reports a login kept from an earlier run, without SignIn() being called.
    sdk.facebook.restoreLogin = true;
    engine::SdkSettings::Set(sdk);
    int tokens = 0;
    int alreadySignedIn = 0;
    std::vector<bool> willLink;
    auto onToken = social_->LoggedInToFB().Add([&](std::string) { ++tokens; });
    auto onAlready = manager_->AlreadySignInEvent.Add([&] { ++alreadySignedIn; });
    auto onWill = FBInit::LoginToQuorServicesWillBeCalled.Add([&](bool will) { willLink.push_back(will); });
    engine::GameObject::Create("FBInit")->AddComponent<FBInit>();
    ASSERT_TRUE(Pump([&] { return alreadySignedIn > 0; }, 300));
    // Runs on for a few steps, so that a second fetch of the profile would show up in the count.
    for (int i = 0; i < 10; ++i) runtime_->Step();
    EXPECT_EQ(alreadySignedIn, 1) << "the profile is fetched once";
    // No token is handed on for linking, and the event announces exactly once that no login will
    // follow.
    EXPECT_EQ(tokens, 0);
    EXPECT_EQ(willLink, std::vector<bool>{false});
    EXPECT_EQ(FBInit::Instance()->UserName, sdk.facebook.name);
    social_->LoggedInToFB().Remove(onToken);
    manager_->AlreadySignInEvent.Remove(onAlready);
    FBInit::LoginToQuorServicesWillBeCalled.Remove(onWill);
}

TEST_F(SignInTest, ALongLivedFacebookTokenYoungerThan29DaysIsLinkedInPlaceOfTheSdksToken) {
    engine::SdkSettings sdk;
    sdk.facebook.accessToken = "fb-sdk-token";
    engine::SdkSettings::Set(sdk);
    FBInit* fb = FBInit::Instance();
    for (int i = 0; i < 3; ++i) runtime_->Step();
    std::vector<std::string> linked;
    auto onToken = social_->LoggedInToFB().Add([&](std::string token) { linked.push_back(token); });
    // The long-lived token has to be stored before SignIn(), which chooses between it and the
    // SDK's token.
    TokenHelper::UpdateLLTokenInPrefs(0, "fb-long-lived");
    fb->SignIn();
    ASSERT_TRUE(Pump([&] { return !linked.empty(); }, 300));
    // Comparing the whole list also proves that the login was announced only once.
    EXPECT_EQ(linked, std::vector<std::string>{"fb-long-lived"});
    // The second argument skips the stored token, even though it is still usable.
    EXPECT_EQ(FBInit::AvailableToken(0, true), "fb-sdk-token") << "forced: the SDK's";
    EXPECT_TRUE(LogNeverShows("fb-long-lived"));
    social_->LoggedInToFB().Remove(onToken);
}

}  // namespace
}  // namespace mx::test
