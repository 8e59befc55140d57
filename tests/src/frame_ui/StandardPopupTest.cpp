/*
 * Tests the yes/no question popup from request to answer. A request goes from an id to its
 * template and on to PopupController::ShowPopup with a StandardPopupData, which supplies callbacks
 * and label text; taps on the buttons then run the answer and close the popup. Unlike the plain
 * popups, a second question does not merge with an open one but waits in a queue. The listener
 * counts on the buttons show that callbacks from one showing do not leak into another.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/StandardPopupTemplates.h"
#include "src/frame/ui/TwinableTests.h"

namespace mx::test {
namespace {

class StandardPopupTest : public PopupTest {
protected:
    // Returns null when the question has to wait behind an open one, so a null here does not
    // always mean failure.
    StandardPopup* Ask(TwinablePopup id, StandardPopupData data, bool cache = false) {
        return Popups().ShowPopup(PopupInfo<StandardPopup>(Popups().GetPopupByType(id), cache), std::move(data));
    }
    // The last stack entry is the top popup. The result is null if nothing is open or if the top
    // one is of another class.
    StandardPopup* OpenOne() {
        auto popups = Popups().OpenedPopups();
        return popups.empty() ? nullptr : dynamic_cast<StandardPopup*>(popups.back());
    }
    // Takes the first SdfText found below the popup, which therefore has to be the title in the
    // templates used here.
    static std::string Title(StandardPopup* popup) {
        return popup->gameObject()->GetComponentInChildren<engine::SdfText>(true)->text();
    }
    static std::string YesLabel(StandardPopup* popup) {
        return popup->yesButton()->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
};

TEST_F(StandardPopupTest, YesAndNoRunTheirCallbacksAndTheTemplateClosesOnThem) {
    int yes = 0, no = 0;
    StandardPopupData data;
    data.YesButtonCallback = [&] { ++yes; };
    data.NoButtonCallback = [&] { ++no; };

    StandardPopup* popup = Ask(TwinablePopup::DivisionDownloadDialog, data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Title(popup), "DOWNLOAD");
    ASSERT_TRUE(engine::UiTestDriver::Tap(popup->yesButton()));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(Popups().OpenedCount(), 0);

    // The same data serves twice because the first request was given a copy. The first popup has
    // closed, so this question opens at once instead of waiting.
    popup = Ask(TwinablePopup::DivisionDownloadDialog, data);
    ASSERT_TRUE(engine::UiTestDriver::Tap(popup->noButton()));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(Popups().OpenedCount(), 0);
}

TEST_F(StandardPopupTest, AnEmptyRequestKeepsTheTemplateLabelsAndOnlyCloses) {
    StandardPopup* popup = Ask(TwinablePopup::FreeCoins, {});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(YesLabel(popup), "YES");
    // Without a callback there is no answer to bind, so the count is 1 where a request with a
    // callback gives 2.
    EXPECT_EQ(popup->yesButton()->onClick.Count(), 1);  // the close listener alone
    ASSERT_TRUE(engine::UiTestDriver::Tap(popup->closeButtons().back().Get()));
    EXPECT_EQ(Popups().OpenedCount(), 0);
}

TEST_F(StandardPopupTest, YesTextAndOptionalCallbacksShapeTheLowRefillMessage) {
    std::vector<int> ran;
    StandardPopupData data;
    data.YesButtonText = "REFILL";
    // Callbacks and optional objects are paired by position: the first gets a text, the third a
    // game object. The object type therefore depends on the template, and each callback casts to
    // what it expects.
    data.OptionalCallbacks = {
        [&](engine::Object* o) {
            ran.push_back(0);
            dynamic_cast<engine::SdfText*>(o)->set_text("LOW ENERGY");
        },
        nullptr,  // skipped, the next one still runs
        [&](engine::Object* o) {
            ran.push_back(2);
            dynamic_cast<engine::GameObject*>(o)->SetActive(false);
        },
        [&](engine::Object*) { ran.push_back(3); },  // one more than the template has objects
    };
    StandardPopup* popup = Ask(TwinablePopup::LowOnRefill, data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(YesLabel(popup), "REFILL");
    EXPECT_EQ(Title(popup), "LOW ENERGY");
    // The empty second entry leaves no gap in the run, and the fourth has no object to receive, so
    // it is reported in the log and never called. The popup opens in spite of that error.
    EXPECT_EQ(ran, (std::vector<int>{0, 2}));
    EXPECT_FALSE(dynamic_cast<engine::GameObject*>(popup->optionalObjects()[2].Get())->activeSelf());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "IndexOutOfRangeException: Index was outside the bounds of the array."));
}

TEST_F(StandardPopupTest, ASecondQuestionWaitsForTheFirstAnswerAndOneAnswerRunsOneAction) {
    int download = 0, practice = 0;
    StandardPopupData first;
    first.YesButtonCallback = [&] { ++download; };
    StandardPopupData second;
    second.YesButtonCallback = [&] { ++practice; };

    StandardPopup* shown = Ask(TwinablePopup::DivisionDownloadDialog, first);
    // Both ids use the class StandardPopup, so merging would put a second answer on the same yes
    // button and a single tap would run both.
    EXPECT_EQ(Ask(TwinablePopup::PracticeModePopup, second), nullptr);  // waiting, not merged
    EXPECT_EQ(Popups().QueuedRequestCount(), 1);
    EXPECT_EQ(Popups().OpenedCount(), 1);
    EXPECT_EQ(Title(shown), "DOWNLOAD");
    // A count of 3 here would mean that the waiting question had already bound its callback to the
    // visible popup.
    EXPECT_EQ(shown->yesButton()->onClick.Count(), 2);  // its own answer and its close

    ASSERT_TRUE(engine::UiTestDriver::Tap(shown->yesButton()));
    EXPECT_EQ(download, 1);
    EXPECT_EQ(practice, 0);
    // The waiting question opens during the tap that closed the first one; no frame is stepped in
    // between.
    StandardPopup* next = OpenOne();
    ASSERT_NE(next, nullptr);
    // The closed popup still exists until the end of the frame, so comparing the two pointers is a
    // fair test for a separate object.
    EXPECT_NE(next, shown);
    EXPECT_EQ(Title(next), "PRACTICE");
    EXPECT_EQ(Popups().QueuedRequestCount(), 0);

    ASSERT_TRUE(engine::UiTestDriver::Tap(next->yesButton()));
    EXPECT_EQ(download, 1);
    EXPECT_EQ(practice, 1);
    EXPECT_EQ(Popups().OpenedCount(), 0);
}

TEST_F(StandardPopupTest, ClosingAllPopupsDropsTheWaitingQuestions) {
    int practice = 0;
    StandardPopupData second;
    second.YesButtonCallback = [&] { ++practice; };
    Ask(TwinablePopup::DivisionDownloadDialog, {});
    Ask(TwinablePopup::PracticeModePopup, second);
    // Closing normally lets the next question in, so the queue has to be emptied as well or the
    // practice question would appear here.
    Popups().CloseAllPopups();
    EXPECT_EQ(Popups().OpenedCount(), 0);
    EXPECT_EQ(Popups().QueuedRequestCount(), 0);
    // One more frame shows that the dropped question does not turn up late.
    runtime.Step();
    EXPECT_EQ(Popups().OpenedCount(), 0);
    EXPECT_EQ(practice, 0);
}

TEST_F(StandardPopupTest, AReusedObjectStartsEachShowingWithCleanButtons) {
    int a = 0, b = 0;
    StandardPopupData first;
    first.YesButtonCallback = [&] { ++a; };
    StandardPopup* popup = Ask(TwinablePopup::OtherPopup, first, true);
    // Closing directly, without a tap, means the first answer is never given; its listener must
    // still be removed, or it would run in the next showing.
    popup->Close();
    EXPECT_EQ(popup->yesButton()->onClick.Count(), 0);
    EXPECT_EQ(popup->closeButtons().back()->onClick.Count(), 0);

    StandardPopupData second;
    second.YesButtonCallback = [&] { ++b; };
    EXPECT_EQ(Ask(TwinablePopup::OtherPopup, second, true), popup);
    // Two listeners are the new answer and the close. Anything left over from the first showing
    // would raise the count, and the tap would then also change a.
    EXPECT_EQ(popup->yesButton()->onClick.Count(), 2);
    ASSERT_TRUE(engine::UiTestDriver::Tap(popup->yesButton()));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(StandardPopupTest, AFaultyAnswerIsLoggedAndThePopupStillCloses) {
    StandardPopupData data;
    data.YesButtonCallback = [] { throw std::runtime_error("answer fault"); };
    StandardPopup* popup = Ask(TwinablePopup::SeverDisconnect, data);
    // The answer throws before the popup has closed, so the exception has to be caught around the
    // callback for the close to go ahead.
    ASSERT_TRUE(engine::UiTestDriver::Tap(popup->yesButton()));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "answer fault"));
    EXPECT_EQ(Popups().OpenedCount(), 0);
}

TEST_F(StandardPopupTest, EveryYesNoIdHasATemplateAndTheSceneAndOtherClassIdsDoNot) {
    Popups();  // the manager registers the frame's templates when it wakes
    // The loop casts plain numbers to ids, so it relies on the ids running from 0 to
    // kTwinablePopupCount - 1 without gaps.
    for (int n = 0; n < kTwinablePopupCount; ++n) {
        const auto id = static_cast<TwinablePopup>(n);
        const bool expected = StandardPopupTemplates::IsYesNoTemplate(id);
        // This dictionary is new and has no entries of its own, so what it finds comes from the
        // registered templates.
        EXPECT_EQ(PopupDictioary().Get(id) != nullptr, expected) << ToString(id);
    }
    EXPECT_FALSE(StandardPopupTemplates::IsYesNoTemplate(TwinablePopup::BetaVersion));
    EXPECT_FALSE(StandardPopupTemplates::IsYesNoTemplate(TwinablePopup::AwaitLoginFB));
    EXPECT_TRUE(StandardPopupTemplates::IsYesNoTemplate(TwinablePopup::StartTutorialOffer));
    // The same popup class can also be reached through a PopupType id, not just through the
    // TwinablePopup ids used above.
    auto* popup = Popups().ShowPopup(
        PopupInfo<StandardPopup>(Popups().GetPopupByType(PopupType::CheckHaveAccountStartSetup), false),
        StandardPopupData{});
    EXPECT_NE(popup, nullptr);
}

TEST_F(StandardPopupTest, DeveloperShortcutsOpenTheirQuestions) {
    auto* go = engine::GameObject::Create("tests");
    auto* shortcuts = go->AddComponent<TwinableTests>();
    // The result is read through OpenOne because the shortcut is called like a menu command and
    // its popup is looked up in the stack.
    shortcuts->ShowStartOpeningLootboxPopup();
    ASSERT_NE(OpenOne(), nullptr);
    EXPECT_EQ(Title(OpenOne()), "LOOTBOX");
}

}  // namespace
}  // namespace mx::test
