/*
 * Checks how a shortage of fuel, energy or coins turns into a popup. The gate component either
 * drops the request, shows a yes/no message whose yes button leads to the shop, or opens the shop
 * directly. Fuel and energy messages are held back until an OrderActions has reached Complete, so
 * tests that expect one complete an order first. Each test composes the popup subsystems anew, and
 * popups are found by searching the controller's open list for the wanted type.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/popups/PopupsRefillGate.h"
#include "src/frame/popups/PopupsTests.h"
#include "src/rewards/standin/StandinInappShop.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"
#include "tests/support/ServiceNeighbours.h"
#include "tests/support/TestFolders.h"
#include "src/frame/order/IOrderProfile.h"

namespace mx::test {
namespace {

class PopupsTestsTest : public ::testing::Test {
protected:
    // The runtime comes first because the subsystems are composed on top of it. The order's run
    // state is static, so it is reset here and again in TearDown; otherwise a Complete from one
    // test would open the gate in the next.
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_popups_");
        engine::RuntimeSettings settings = test::PortraitPhoneSettings(folder_ / "persistent");
        runtime_ = std::make_unique<engine::Runtime>(settings);
        OrderActions::ResetRunState();
        // The popups as the game composes them: the refill gate, the stand-in shop and social screens.
        root::GameRoot::ComposeSubsystems({root::Subsystem::Frame, root::Subsystem::Rewards, root::Subsystem::Social});
        test::RegisterNone<IOrderProfile>();  // no account
    }

    // Goes from the users to what they use: subsystems, then preferences, then the runtime. The
    // folder is deleted last, when nothing should still be writing into it.
    void TearDown() override {
        root::GameRoot::Release();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        OrderActions::ResetRunState();
        std::filesystem::remove_all(folder_);
    }

    static PopupsTests* AddGate() { return engine::GameObject::Create("Gate")->AddComponent<PopupsTests>(); }
    static PopupController& Popups() { return *Singleton<PopupController>::Instance(); }
    // Returns the first match in the open list, or null when no yes/no message is open, so tests
    // use it for presence as well as access.
    static StandardPopup* OpenYesNo() {
        for (IBasePopup* popup : Popups().OpenedPopups()) {
            if (auto* yesNo = dynamic_cast<StandardPopup*>(popup)) return yesNo;
        }
        return nullptr;
    }
    static standin::StandinInappShop* OpenShop() {
        for (IBasePopup* popup : Popups().OpenedPopups()) {
            if (auto* shop = dynamic_cast<standin::StandinInappShop*>(popup)) return shop;
        }
        return nullptr;
    }
    // The order of a menu visit reaching Complete.
    static void CompleteOrder() {
        engine::GameObject::Create("Order")->AddComponent<OrderActions>()->StartGameState.ChangeState(
            OrderActions::Conditions::Complete);
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(PopupsTestsTest, LowRefillMessagesAreDroppedUntilTheOrderCompletesAndTheReadCreatesNoOrder) {
    PopupsTests* gate = AddGate();
    EXPECT_TRUE(PopupsTests::BlockShowPopups());
    gate->ShowFuel();
    gate->ShowEnergy();
    EXPECT_EQ(Popups().OpenedCount(), 0);
    // Asking whether popups are blocked has to cope with a missing order without creating one. The
    // search includes inactive objects, so a hidden one would be found too.
    EXPECT_EQ(engine::Object::FindObjectOfType<OrderActions>(true), nullptr);

    CompleteOrder();
    EXPECT_FALSE(PopupsTests::BlockShowPopups());
    gate->ShowFuel();
    EXPECT_NE(OpenYesNo(), nullptr);
}

TEST_F(PopupsTestsTest, EachFormShowsItsTitleAndIconAndItsYesOpensTheShopOnItsTab) {
    CompleteOrder();
    struct Case {
        bool energy;
        const char* title;
        int tab;
    };
    for (const Case c : {Case{false, "LOW FUEL", 3}, Case{true, "LOW ENERGY", 4}}) {
        SCOPED_TRACE(c.title);
        PopupsTests* gate = AddGate();
        c.energy ? gate->ShowEnergy() : gate->ShowFuel();
        StandardPopup* message = OpenYesNo();
        ASSERT_NE(message, nullptr);
        const auto& objects = message->optionalObjects();
        // The form's optional objects go by position: 0 is the title, 1 the energy icon and 2 the
        // fuel icon. One icon is on and the other off, as the next checks show.
        ASSERT_EQ(objects.size(), 3u);
        EXPECT_EQ(dynamic_cast<engine::SdfText*>(objects[0].Get())->text(), c.title);
        EXPECT_EQ(dynamic_cast<engine::GameObject*>(objects[1].Get())->activeSelf(), c.energy);
        EXPECT_EQ(dynamic_cast<engine::GameObject*>(objects[2].Get())->activeSelf(), !c.energy);

        // The shop is looked up without a step in between, so the yes handler must have opened it
        // by the time the tap returns.
        ASSERT_TRUE(engine::UiTestDriver::Tap(message->yesButton()));
        standin::StandinInappShop* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->shownTab, c.tab);
        // Message and shop are cleared before the next round, since OpenYesNo and OpenShop take
        // the first match and could pick up a leftover.
        Popups().CloseAllPopups();
        runtime_->Step();
    }
}

TEST_F(PopupsTestsTest, ShopFormsAreNotGatedAndAShopOpenedBeforeIsReopenedOnTheNewTab) {
    PopupsTests* gate = AddGate();
    gate->ShowCoins();  // a short entry fee before the order has completed
    standin::StandinInappShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->shownTab, 1);
    Popups().CloseAllPopups();

    CompleteOrder();
    gate->ShowFuel();
    ASSERT_TRUE(engine::UiTestDriver::Tap(OpenYesNo()->yesButton()));
    // The same pointer means the closed shop was kept and shown again rather than built anew. Its
    // show count is therefore 2, one for coins and one for fuel, and the tab has moved from 1 to
    // 3.
    EXPECT_EQ(OpenShop(), shop);
    EXPECT_EQ(shop->shownTab, 3);
    EXPECT_EQ(shop->shows, 2);
}

TEST_F(PopupsTestsTest, TheRefillTimersGateDropsARequestWithAWarningWhenTheSceneHasNoGate) {
    // With the order complete the block is lifted, so the missing gate is the one reason left for
    // the request to be dropped.
    CompleteOrder();
    engine::LogCapture log;
    PopupsRefillGate refills;
    refills.ShowFuel();
    EXPECT_TRUE(log.Contains("no PopupsTests"));
    EXPECT_EQ(Popups().OpenedCount(), 0);

    AddGate();
    // The same refills object works once a gate exists, so it looks for the gate at the request
    // and not just at its own construction.
    refills.ShowFuel();
    EXPECT_NE(OpenYesNo(), nullptr);
}

}  // namespace
}  // namespace mx::test
