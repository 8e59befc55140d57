/*
 * Walks the rider setup from its first question to its closing popup and checks what is left in
 * the stored preferences, the order's state and the count of finish callbacks. Control enters
 * through the order's RiderSetup state or by direct calls on the setup. Popups are looked up by
 * template name after a step, so a null lookup shows that a popup is closed. A "yes" on the
 * closing popup, a linked account or the end of an authorization completes the setup, and the
 * stored IsRiderSetup mark keeps a later visit from asking again.
 */
#include <string>
#include <vector>

#include "engine/ui/UiTestDriver.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/social/login/LinkSocialAccountsPopup.h"
#include "src/social/nickname/ChangeNamePopup.h"
#include "src/frame/ui/PopupDictioary.h"
#include "tests/src/frame_setup/SetupFixture.h"

namespace mx::test {
namespace {

using Conditions = OrderActions::Conditions;

class FirstRiderSetupTest : public SetupFixture {
protected:
    // The name is what Open compares with the start of an opened popup's object name, so both
    // enums need an overload here.
    static std::string Name(PopupType id) { return PopupDictioary::TemplateName(id); }
    static std::string Name(TwinablePopup id) { return PopupDictioary::TemplateName(id); }
    // Searches the opened popups again at each call. Tests therefore compare the result with null
    // after a press instead of keeping a pointer to a popup that may be gone.
    StandardPopup* Question() { return Open<StandardPopup>(Name(PopupType::CheckHaveAccountStartSetup)); }
    StandardPopup* Closing() { return Open<StandardPopup>(Name(TwinablePopup::FinRiderSetup)); }
    // Goes through the order's state machine instead of calling the setup, so the link between the
    // order and the setup is tested too.
    void EnterRiderSetup() { order->StartGameState.ChangeState(Conditions::RiderSetup); }
};

TEST_F(FirstRiderSetupTest, ANewPlayerNamesTheRiderAndTheOrderCompletesOnTheClosingYes) {
    EnterRiderSetup();
    ASSERT_NE(Question(), nullptr);
    Question()->noButton()->Press();
    EXPECT_EQ(Question(), nullptr);

    setup->RiderSetup1();
    // The number is entered after RiderSetup1 has opened the jersey step and before RiderSetup2
    // moves on; "77" must still be in the store when the setup has finished.
    setup->JerseyNumberInputField.Get()->set_text("77");
    setup->RiderSetup2();
    auto* nickname = Open<ChangeNamePopup>(Name(PopupType::Nickname));
    ASSERT_NE(nickname, nullptr);
    EXPECT_TRUE(nickname->options().IsRiderSetup);
    // During the rider setup the first close button is switched off, while the same popup's
    // options carry IsRiderSetup.
    EXPECT_FALSE(nickname->_closeButtons[0].Get()->gameObject()->activeSelf());
    nickname->_fields.nickname.Get()->set_text("Rider07");
    nickname->_fields.apply.Get()->Press();

    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::NicknameKey), "Rider07");
    ASSERT_NE(Closing(), nullptr);
    // Applying the name stores it and opens the closing popup, but completes nothing yet: the
    // state stays RiderSetup and the callback count stays 0 until "yes" is pressed.
    EXPECT_EQ(order->CurrentState(), Conditions::RiderSetup);
    EXPECT_EQ(finishes, 0);
    Closing()->yesButton()->Press();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::IsRiderSetup), 1);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::FirstAddCoins), 1);
    EXPECT_EQ(order->CurrentState(), Conditions::Complete);
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::JerseyNo), "77");
}

TEST_F(FirstRiderSetupTest, ClosingTheClosingPopupWithoutYesLeavesTheSetupForTheNextCheck) {
    EnterRiderSetup();
    Question()->noButton()->Press();
    setup->AuthorizeLater();  // not authorized: straight to the closing popup
    ASSERT_NE(Closing(), nullptr);
    // Closes the popup without a button press, so IsRiderSetup stays 0 and the check below has to
    // open the question again.
    Popups().CloseAllPopups();
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::IsRiderSetup), 0);
    EXPECT_EQ(order->CurrentState(), Conditions::RiderSetup);

    setup->CheckNeedRiderSetup();
    EXPECT_NE(Question(), nullptr);
}

TEST_F(FirstRiderSetupTest, ALinkedSocialAccountOrAnEarlierSetupSkipsEveryPopup) {
    // Must be set before the state changes, because the setup asks about a linked account while
    // that change is being handled.
    setup->linkedSocial = true;
    EnterRiderSetup();
    EXPECT_EQ(Popups().OpenedCount(), 0);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::IsRiderSetup), 1);
    EXPECT_EQ(order->CurrentState(), Conditions::Complete);

    // A later visit: the order finds the setup done and never asks it to run.
    setup->linkedSocial = false;
    // The counter is cleared so that the zero expected below speaks for the second visit alone.
    finishes = 0;
    EnterRiderSetup();
    EXPECT_EQ(order->CurrentState(), Conditions::Complete);
    // Asks the setup directly, past the order. No account is linked any more, so the stored mark
    // alone has to keep the popups closed.
    setup->CheckNeedRiderSetup();
    EXPECT_EQ(Popups().OpenedCount(), 0);
    EXPECT_EQ(finishes, 0);
}

TEST_F(FirstRiderSetupTest, LinkingAnAccountAtTheQuestionCompletesWhenTheAuthorizationEnds) {
    EnterRiderSetup();
    Question()->yesButton()->Press();
    // The "yes" has already led to the link popup once. Had this second call added another
    // listener, a single event would raise the count to 2.
    setup->ShowLinkSocialAccountsStartSetupPopup();  // back to the link popup: still one listener
    EXPECT_NE(Open<LinkSocialAccountsPopup>(Name(PopupType::LinkSocialAccountsStartSetup)), nullptr);
    // No frame runs between the event and the checks, so the popup must close and the order must
    // complete within Invoke itself.
    EventManager::Instance().Invoke(AutorizationProcessComplete());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Open<LinkSocialAccountsPopup>(Name(PopupType::LinkSocialAccountsStartSetup)), nullptr);
    EXPECT_EQ(order->CurrentState(), Conditions::Complete);
    // A repeated event must find no listener that still finishes the setup, so the count stays 1.
    EventManager::Instance().Invoke(AutorizationProcessComplete());
    EXPECT_EQ(finishes, 1);
}

TEST_F(FirstRiderSetupTest, AuthorizeLaterFinishesAtOnceUnlessAuthorizedThenOnTheSecondPress) {
    // With the flag set the first call opens nothing and the second opens the closing popup. The
    // order is never put into RiderSetup here, so the finish count is what gets checked.
    setup->AlreadyAuthorize = true;
    setup->AuthorizeLater();
    EXPECT_EQ(Closing(), nullptr);
    setup->AuthorizeLater();
    ASSERT_NE(Closing(), nullptr);
    Closing()->yesButton()->Press();
    EXPECT_EQ(finishes, 1);
}

TEST_F(FirstRiderSetupTest, TheFinishButtonOpensTheClosingPopupASecondLater) {
    setup->InvokeFinRiderSetup();
    // At 1/16 second a frame, 0.9 seconds is 14.4 frames; even 15 frames make 0.9375, still short
    // of a second. The next 0.2 adds at least 3 frames, and 17 frames make 1.0625, past it.
    Frames(0.9f);
    EXPECT_EQ(Closing(), nullptr);
    Frames(0.2f);
    EXPECT_NE(Closing(), nullptr);
}

TEST_F(FirstRiderSetupTest, ButtPatchTogglesApplyTheirStylesAndTheItemIsLookedUpOnce) {
    setup->RiderSetup1();
    setup->RiderSetup1();  // back on the jersey panel: no second set of listeners
    struct Case {
        int toggle;
        bool on;
        int style;
    };
    // The off case follows the on case of the same toggle, so it really turns a toggle off;
    // switching off asks for style 0.
    for (const Case c : {Case{0, true, 1}, Case{2, true, 13}, Case{3, true, 29}, Case{3, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.toggle) + (c.on ? " on" : " off"));
        // Emptied per case so that the size check counts the calls of one change. Listeners added
        // twice by the repeated RiderSetup1 would show up as 2.
        rider->assigned.clear();
        setup->AllButtpatchToggle[static_cast<std::size_t>(c.toggle)].Get()->set_isOn(c.on);
        ASSERT_EQ(rider->assigned.size(), 1u);
        const auto& a = rider->assigned[0];
        // The fake rider reports index 1 for "Buttpatch", so a 1 here proves that the item was
        // found by its name.
        EXPECT_EQ(a.item, 1);
        EXPECT_EQ(a.brand, 0);
        EXPECT_EQ(a.style, c.style);
        EXPECT_EQ(a.palette, 0);
        EXPECT_TRUE(a.apply);
        EXPECT_TRUE(a.dupl);
    }
    // Four material changes share one lookup, so the setup has to keep the index it found.
    EXPECT_EQ(rider->lookups, 1);

    rider->initialized = false;
    rider->assigned.clear();
    // A controller that is not initialized must receive no material call, even for a direct
    // selection.
    setup->ButtpatchSelect(3);
    EXPECT_TRUE(rider->assigned.empty());
}

TEST_F(FirstRiderSetupTest, ATypedNameIsStoredAsTypedRenderedInUpperCaseTwiceAndLandsOnTheJersey) {
    setup->RiderSetup1();
    // Captures are compared as differences, since RiderSetup1 may already have rendered the texts.
    const int before = toTexture->captures();
    ASSERT_TRUE(engine::UiTestDriver::TypeInto(setup->JerseyNameInputField.Get(), "r"));
    // The count is exact: a single typed letter costs two captures. Upper case applies to the
    // drawn text alone, so the store keeps "r" while the text shows "R".
    EXPECT_EQ(toTexture->captures() - before, 2);
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::JerseyName), "r");
    EXPECT_EQ(toTexture->NameText.Get()->text(), "R");

    // The texture reaches the jersey's material over later frames, so time has to pass before it
    // is read; 0.25 seconds is four frames.
    Frames(0.25f);
    auto texture = jersey->material()->mainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), SdftextToTexture::kSize);
    EXPECT_EQ(toTexture->renderTexture()->height(), SdftextToTexture::kSize);

    // The jersey edit popup's save: stored, rendered, then rendered again from the store.
    const int saved = toTexture->captures();
    setup->JerseyInfoCallbacks().SaveJerseyInfo("9", "Vega");
    EXPECT_EQ(toTexture->captures() - saved, 2);
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::JerseyNo), "9");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::JerseyName), "Vega");
    EXPECT_EQ(toTexture->NameText.Get()->text(), "VEGA");
}

TEST_F(FirstRiderSetupTest, TheFirstCoinsAreGrantedOnce) {
    setup->ShowAddCoins();
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::FirstAddCoins), 1);
    PrefsHelper::SetInt(PrefsKeys::FirstAddCoins, 7);  // a second grant would overwrite the mark
    setup->ShowAddCoins();
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::FirstAddCoins), 7);
}

}  // namespace
}  // namespace mx::test
