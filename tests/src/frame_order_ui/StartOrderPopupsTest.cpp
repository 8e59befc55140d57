/*
 * Runs the start order with its real popups on the popup manager and answers the tutorial offer by
 * pressing the popup's own buttons.
 */
#include <memory>

#include "engine/ui/Button.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/ui/StartOrderPopups.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"
#include "tests/src/frame_order/OrderFixture.h"

namespace mx::test {
namespace {

class StartOrderPopupsOnThePopupManager : public OrderFixture {
protected:
    void SetUp() override {
        // The base SetUp chooses which popups to register, so the factory must be set before it is
        // called.
        realPopups = [] { return std::make_shared<StartOrderPopups>(); };
        OrderFixture::SetUp();
    }

    static StandardPopup* OpenYesNo() {
        const auto open = Singleton<PopupController>::Instance()->OpenedPopups();
        // Looks at the last opened popup and gives null when none is open or it is of another
        // type.
        return open.empty() ? nullptr : dynamic_cast<StandardPopup*>(open.back());
    }
};

TEST_F(StartOrderPopupsOnThePopupManager, TheTutorialOfferIsTheYesNoPopupAndOnlyItsYesRunsTheTutorial) {
    VisitMenu();
    StandardPopup* offer = OpenYesNo();
    ASSERT_NE(offer, nullptr);
    offer->noButton()->Press();
    // Gives the popup time to close before the list of open ones is read.
    runtime_->RunFor(0.5f);
    EXPECT_EQ(OpenYesNo(), nullptr);
    EXPECT_FALSE(loader_->IsFirstTutorialsCompleted()) << "declining runs nothing";
    EXPECT_EQ(Order()->CurrentState(), Conditions::TutorialsOffer);

    // Declining stored nothing, so the next visit makes the same offer.
    VisitMenu();
    offer = OpenYesNo();
    ASSERT_NE(offer, nullptr);
    offer->yesButton()->Press();
    EXPECT_TRUE(loader_->IsFirstTutorialsCompleted());
}

}  // namespace
}  // namespace mx::test
