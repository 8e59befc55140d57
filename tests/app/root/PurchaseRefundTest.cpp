// A style bought in the menu whose apply does not take is refunded; the backend never holds it as
// bought, while a purchase that applies reaches the backend.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "src/account/currency/CurrencyController.h"
#include "src/customization/controller/AllCustomizators.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/frame/PrefsHelper.h"
#include "tests/app/root/RootFixture.h"
#include "tests/support/ServerPreferences.h"

namespace mx::test {
namespace {

class PurchaseRefund : public RootFixture {
protected:
    // The menu with the rider's controller built and coins to spend.
    CustomiztionController* Rider() {
        RunToTheMenu();
        engine::GameObject* host = engine::GameObject::Find("RiderCustomization");
        auto* rider = host != nullptr ? host->GetComponent<CustomiztionController>() : nullptr;
        EXPECT_NE(rider, nullptr);
        if (rider == nullptr) return nullptr;
        EXPECT_TRUE(PumpFrames(
            *runtime_,
            [&] { return rider->IsInitialize() && !rider->Syncing && AllCustomizators::Instance()->IsSyncComplete; },
            3000));
        CurrencyController::Instance()->Coins.IncreaseWithoutServerUpdate(5000);
        return rider;
    }
    // What the backend holds for the player once every upload under way has answered.
    std::map<std::string, std::string> ServerPreferences() {
        PumpFrames(
            *runtime_, [] { return false; }, 600);
        return test::ServerPreferences(*runtime_, 600);
    }
    // The helmet's second style of the first brand, sold for coins.
    static CustomizableStyle& SoldHelmet(CustomiztionController& rider, int& item) {
        item = rider.GetFirstItemIndexesByName("Helmet");
        return *rider.Item(item)->Brands[0].Styles[1];
    }
};

TEST_F(PurchaseRefund, ARefundedStyleNeverReachesTheBackendAndAnAppliedOneDoes) {
    CustomiztionController* rider = Rider();
    ASSERT_NE(rider, nullptr);
    int helmet = -1;
    CustomizableStyle& style = SoldHelmet(*rider, helmet);
    ASSERT_FALSE(style.IsBought());
    const std::string key = style.GetBoughtKey();
    const int coins = CurrencyController::Instance()->Coins.Value();

    // A palette that cannot show: the charge goes through, the apply does not take.
    rider->Palette(helmet, 0, 1, 0)->SetDisabled(true);
    EXPECT_FALSE(rider->BuyAndApply(helmet, 0, 1, 0, false));
    EXPECT_EQ(CurrencyController::Instance()->Coins.Value(), coins);
    EXPECT_FALSE(PrefsHelper::HasKey(key));
    EXPECT_EQ(ServerPreferences().count(key), 0u);
    for (const auto& request : server_->Requests("/preferences", "POST"))
        EXPECT_EQ(request.body.find(key), std::string::npos) << "an upload carried the refunded key";

    // The palette back: the purchase applies and is uploaded.
    rider->Palette(helmet, 0, 1, 0)->SetDisabled(false);
    EXPECT_TRUE(rider->BuyAndApply(helmet, 0, 1, 0, false));
    EXPECT_EQ(CurrencyController::Instance()->Coins.Value(), coins - style.Cost());
    EXPECT_EQ(ServerPreferences().count(key), 1u);
}

}  // namespace
}  // namespace mx::test
