/*
 * Checks how the energy controller charges, locks, rewards and refills, and how coins and energy
 * packs are granted. The fixture owns four accounts and lends them to the components through
 * callbacks, so accounts must outlive the controller. Make wakes a controller with the wanted
 * practice and developer flags; tests then call its trick and race methods and read the accounts,
 * the lock view and the upload counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "src/frame/IProfilePrefsSync.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "tests/support/ServiceNeighbours.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "src/account/currency/Currency.h"
#include "src/account/economy/EnergyController.h"
#include "src/account/economy/IEnergyView.h"
#include "src/account/economy/IncreaseCurrency.h"
#include "tests/src/account_economy/EconomyFixture.h"

namespace mx {
namespace {

// The counter separates a view that was never asked from one that was told there is enough.
struct LockView : IEnergyView {
    int checks = 0;
    bool enough = true;
    void CheckEnoughtAndUpdateViewInputs(bool e) override {
        ++checks;
        enough = e;
    }
};

class EnergyControllerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        test::RegisterNone<IRaceSceneLink, IProfilePrefsSync>();  // no race scene, no profile
        // Tallies uploads by account name. FakeEnergy gets no callback, so charges made in
        // practice have no way to be reported.
        auto count = [this](const std::string& name, int) { ++uploads[name]; };
        energy = std::make_unique<Currency>("Energy", false, count, nullptr, 10);
        fake = std::make_unique<Currency>("FakeEnergy", false, nullptr, nullptr, 0);
        gems = std::make_unique<Currency>("Gems", false, count, nullptr, 10);
        coins = std::make_unique<Currency>("Coins", false, count, nullptr, 0);
        for (auto* c : {energy.get(), fake.get(), gems.get(), coins.get()}) c->InitValue();
        energy->set_MaxValue(100);
    }
    void TearDown() override {
        // The controller works with raw pointers to these accounts, so it is destroyed before they
        // are released.
        if (host) engine::Object::DestroyImmediate(host);
        energy.reset();
        fake.reset();
        gems.reset();
        coins.reset();
        EconomyFixture::TearDown();
    }
    // The scene's only controller (an earlier one goes first), woken on an object of its own.
    EnergyController* Make(bool practice, bool dev = false, IEnergyView* lockView = nullptr) {
        // Destroyed immediately, because a controller that wakes while another is alive removes
        // itself.
        if (host) engine::Object::DestroyImmediate(host);
        host = engine::GameObject::Create("Energy");
        // Asleep while devMode is set, so the flag already holds when the controller wakes.
        host->SetActive(false);
        auto* controller = host->AddComponent<EnergyController>(
            [this] {
                return EnergyController::Accounts{energy.get(), fake.get(), gems.get()};
            },
            [practice] { return practice; }, lockView ? lockView : &view);
        controller->devMode = dev;
        host->SetActive(true);
        return controller;
    }

    engine::GameObject* host = nullptr;
    std::map<std::string, int> uploads;
    LockView view;
    std::unique_ptr<Currency> energy, fake, gems, coins;
    engine::LogCapture log;
};

TEST_F(EnergyControllerTest, PracticeChargesTheSubstituteAccount) {
    auto* controller = Make(true);
    // Waking in practice gives the substitute the real account's capacity of 100 and fills it. Two
    // tricks at 10 each then leave 80.
    EXPECT_EQ(fake->MaxValue(), 100);
    EXPECT_EQ(fake->Value(), 100);
    controller->ScrubWhipHalfDone(0);
    controller->TrickComplete(64);
    EXPECT_EQ(fake->Value(), 80);
    EXPECT_EQ(energy->Value(), 10);
    EXPECT_EQ(uploads["Energy"], 0);
}

TEST_F(EnergyControllerTest, ChargesAndTheLock) {
    auto* controller = Make(false);
    float shown = -1;
    controller->_energyValueEvent.Add([&](float v) { shown = v; });
    EXPECT_TRUE(controller->IsEnough());  // 10 - 10 >= 0
    controller->TrickComplete(63);        // not the 360: nothing
    EXPECT_EQ(energy->Value(), 10);
    EXPECT_EQ(view.checks, 0);
    // The value arrives as a float and 1.7 counts as 1. The whip costs 10, which empties the
    // account, and view and event report it at once.
    controller->ScrubWhipHalfDone(1.7f);  // the whip
    EXPECT_EQ(energy->Value(), 0);
    EXPECT_FALSE(view.enough);
    EXPECT_EQ(shown, 0.0f);
    // A race finished with true adds 25 to the empty account; with false it adds nothing.
    controller->RaceFinished(true);
    EXPECT_EQ(energy->Value(), 25);
    controller->RaceFinished(false);
    EXPECT_EQ(energy->Value(), 25);

    // Make removes the first controller. Here practice still selects the substitute account, but
    // developer mode takes no charge, so it stays at 100.
    auto* dev = Make(true, true);
    EXPECT_FALSE(dev->isFakeEnergy().has_value());  // not checked when it wakes
    dev->ScrubWhipHalfDone(0);
    EXPECT_EQ(dev->Energy(), fake.get());  // checked on first use
    EXPECT_EQ(fake->Value(), 100);
}

TEST_F(EnergyControllerTest, RefillByGems) {
    auto* controller = Make(false);
    // One gem short of the price of 10. The refusal must leave the energy as it was.
    gems->set_Value(9);
    EXPECT_FALSE(controller->RefillEnergyByGems());
    EXPECT_EQ(energy->Value(), 10);

    gems->set_Value(10);
    EXPECT_TRUE(controller->RefillEnergyByGems());
    // The refill goes straight to the capacity, from 10 to 100, for the one flat price.
    EXPECT_EQ(energy->Value(), 100);
    EXPECT_EQ(gems->Value(), 0);

    // Already full: refused, no gems taken.
    gems->set_Value(10);
    EXPECT_FALSE(controller->RefillEnergyByGems());
    EXPECT_EQ(gems->Value(), 10);
}

TEST_F(EnergyControllerTest, FirstCoinsOncePerInstallAndPacksClampToCapacity) {
    // The component is placed before Instance is first called, so Instance finds this one with its
    // test accounts. Types other than coins and energy get a null account.
    auto* grants =
        engine::GameObject::Create("Grants")->AddComponent<IncreaseCurrency>([this](CurrencyType type) -> Currency* {
            return type == CurrencyType::Coins ? coins.get() : type == CurrencyType::Energy ? energy.get() : nullptr;
        });
    EXPECT_EQ(IncreaseCurrency::Instance(), grants);
    EXPECT_FALSE(IncreaseCurrency::IsFirstCoinsAdded());
    EXPECT_TRUE(grants->FirstEnterAddCoins());
    EXPECT_FALSE(grants->FirstEnterAddCoins());
    // The refused second call added nothing, so this is 1000 and not 2000. The first call could
    // succeed because each test starts with an empty preference store.
    EXPECT_EQ(coins->Value(), 1000);
    EXPECT_TRUE(IncreaseCurrency::IsFirstCoinsAdded());

    energy->set_Value(95);
    grants->BoughtEnergyPack(0);
    EXPECT_EQ(energy->Value(), 100);
}

}  // namespace
}  // namespace mx
