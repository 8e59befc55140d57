#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/EnergyController.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "src/account/economy/ITopPanelAnimator.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/IncreaseCurrency.h"
#include "src/account/economy/LowEnergyFuelPopupOpener.h"
#include "src/account/economy/RefillTimer.h"
#include "src/account/economy/RefillTimersManger.h"
#include "src/account/economy/ui/BuyForCurrencyButton.h"
#include "src/account/economy/ui/CoinsAnimation.h"
#include "src/account/economy/ui/EnrgyPercentageSliderView.h"
#include "src/account/economy/ui/Lock360Button.h"
#include "src/account/economy/ui/LowEnergyFuelPopup.h"
#include "src/account/economy/ui/RefillEnergyButtonSetup.h"
#include "src/account/economy/ui/RefillEnergyOffer.h"
#include "src/account/economy/ui/RefillFlyItem.h"
#include "src/account/economy/ui/RefillUIItem.h"
#include "src/frame/AllServices.h"
#include "tests/src/account_economy/EconomyFixture.h"

namespace mx {
namespace {

// Time stands still until a test adds to now, so a countdown of minutes can be passed without
// running frames for it.
struct Clock : IUtcClock {
    std::int64_t now = 1'700'000'000'000;
    std::int64_t NowMilliseconds() const override { return now; }
};

// Adds up what the timer reports. After a refill, value is the amount delivered by landed items,
// which may differ from the account's own value.
struct Sliders : ITopBarSliders {
    bool locked = false;
    int value = 0;
    void LockSliderChangeByCurrencyType(CurrencyType, bool l) override { locked = l; }
    void SetSliderValueByCurrencyType(CurrencyType, int v) override { value = v; }
    void IncreaseSliderValueByCurrencyType(CurrencyType, int by) override { value += by; }
};

// The defaults describe a race that qualifies for the energy offer. Events are handed out by
// address, so listeners point into this object; the fixture and the service container share its
// ownership.
struct Race : IRaceSceneLink {
    bool series = true;
    PlayMode mode = PlayMode::Multiplayer;
    LevelDisciplineMode discipline = LevelDisciplineMode::MX;
    bool practice = false;
    engine::Event<> prepare, roundTitle, red;
    bool HasSeries() const override { return series; }
    PlayMode SeriesPlayMode() const override { return mode; }
    LevelDisciplineMode SeriesDiscipline() const override { return discipline; }
    bool SeriesIsPractice() const override { return practice; }
    bool IsTutorialLevel() const override { return false; }
    engine::Event<>* OnPrepareRace() override { return &prepare; }
    engine::Event<>* RoundTitleTransition() override { return &roundTitle; }
    engine::Event<>* RedStateEvent() override { return &red; }
};

// The flag is set before the event is raised, so a listener already finds the panel shown. Hide
// raises nothing.
struct Panel : ITopPanelAnimator {
    bool shown = false;
    engine::Event<> onShow;
    void Show() override {
        shown = true;
        onShow.Invoke();
    }
    void Hide() override { shown = false; }
    engine::Event<>& OnShow() override { return onShow; }
};

// A tab of -1 means that no shop was opened.
struct Shop : ICurrencyShopGate {
    int tab = -1;
    void OpenCurrencyShop(int t) override { tab = t; }
};

class EconomyViewsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        race = std::make_shared<Race>();
        AllServices::Container().RegisterSingle<IRaceSceneLink>(std::shared_ptr<IRaceSceneLink>(race));
    }
    void TearDown() override {
        AllServices::Container().Clear();
        EconomyFixture::TearDown();
    }
    CurrencyController* Currencies() {
        // Made on first request, so tests that bring their own Currency objects run without a
        // controller. It gets one frame before a test starts setting values.
        if (!currencies) {
            currencies = engine::GameObject::Create("Currencies")->AddComponent<CurrencyController>();
            runtime_->Step();
        }
        return currencies;
    }
    // Advances in frames of 1/30 s and calls each before every frame. Durations round up to whole
    // frames: 0.2 s runs at least six.
    void Frames(float seconds, const std::function<void()>& each = {}) {
        for (float t = 0; t < seconds; t += 1.0f / 30.0f) {
            if (each) each();
            runtime_->Step(1.0f / 30.0f);
        }
    }

    std::shared_ptr<Race> race;
    Panel panel;  // outlives the scene objects that point at it
    CurrencyController* currencies = nullptr;
    engine::LogCapture log;
};

TEST_F(EconomyViewsTest, ARefillOf75FliesThirtySevenItemsAndTheLastOneEndsTheAnimation) {
    // The account lacks 100 - 25 = 75. Items carry 2 each, so 75 / 2 rounds down to 37 items and
    // the slider receives 74, although the account itself reaches 100.
    Currency fuel("Fuel", false, nullptr, nullptr, 25);
    fuel.InitValue();
    fuel.set_MaxValue(100);
    fuel.set_Value(25);

    auto* viewHost = engine::GameObject::Create("FuelRefill");
    auto* view = viewHost->AddComponent<RefillUIItem>();
    view->TimerText = engine::GameObject::Create("Timer")->AddComponent<engine::Text>();
    auto* target = engine::GameObject::Create("TopBarFuel");
    target->transform()->set_position({500, 0, 0});
    view->_targetFlyItemTransform = target->transform();
    // The template for the flying copies. It is inactive, so the plain search that counts items in
    // flight passes over it, while the final search with true finds it alone.
    auto* mould = engine::GameObject::Create("FlyItem");
    mould->transform()->SetParent(viewHost->transform());
    mould->SetActive(false);
    view->_flyItemMouldset = mould->AddComponent<RefillFlyItem>();

    Clock clock;
    Sliders sliders;
    // The timer keeps using the view, sliders, clock and account given here, so the locals are
    // declared before it and destroyed after it.
    RefillTimer timer(CurrencyType::Fuel, view, &sliders, &clock, [&](CurrencyType) { return &fuel; });
    timer.Initialize(std::nullopt);
    EXPECT_EQ(view->timer(), &timer);
    timer.ProcessTimer();  // target now + 10 min
    // Eleven minutes put the clock one minute past the ten-minute target. Three calls leave room
    // for the timer to move through its states one call at a time.
    clock.now += 11 * 60 * 1000;
    for (int i = 0; i < 3; ++i) timer.ProcessTimer();
    ASSERT_EQ(timer.State(), RefillTimerState::RefillAnimation);
    // The account is filled at once, before any item has landed. The slider is locked meanwhile so
    // that the bar can rise with the arrivals instead of jumping.
    EXPECT_EQ(fuel.Value(), 100);
    EXPECT_TRUE(sliders.locked);
    EXPECT_EQ(view->TimerText->text(), "00:00:00");

    int made = 0;
    // Records the highest number of items seen at once, then lets the timer run, as the game would
    // do each frame.
    Frames(12.0f, [&] {
        made = std::max<int>(made, static_cast<int>(engine::Object::FindObjectsOfType<RefillFlyItem>().size()));
        timer.ProcessTimer();
    });
    EXPECT_EQ(sliders.value, 74);  // 37 arrivals of 2
    EXPECT_FALSE(sliders.locked);
    EXPECT_EQ(timer.State(), RefillTimerState::CancelAndHide);  // full again: nothing to count down
    EXPECT_GT(made, 1);                                         // items overlap in flight
    // Every copy went once landed; the template stays.
    EXPECT_EQ(engine::Object::FindObjectsOfType<RefillFlyItem>(true).size(), 1u);
}

TEST_F(EconomyViewsTest, TheManagerHidesItsViewsAndStartsItsTimersWhenNoLoginFollows) {
    Currency fuel("Fuel", false, nullptr, nullptr, 100);
    fuel.InitValue();
    fuel.set_MaxValue(100);
    auto* viewHost = engine::GameObject::Create("FuelRefill");
    auto* view = viewHost->AddComponent<RefillUIItem>();
    Clock clock;
    auto* host = engine::GameObject::Create("Timers");
    // Kept inactive until the timer has been added, because the manager hides the views of its
    // timers when it wakes.
    host->SetActive(false);
    auto* manager = host->AddComponent<RefillTimersManger>(
        std::vector<RefillTimer*>{}, nullptr, nullptr, [&](CurrencyType) { return &fuel; }, [] { return false; });
    RefillTimer* timer = manager->AddTimer(
        std::make_unique<RefillTimer>(CurrencyType::Fuel, view, nullptr, &clock, [&](CurrencyType) { return &fuel; }));
    host->SetActive(true);
    EXPECT_FALSE(viewHost->activeSelf());

    // The full second is longer than the delay measured below, which shows that an expected login
    // holds the start back rather than just postponing it a little.
    manager->LoginToQuorServicesWillBeCalled(true);  // a login follows: its completion starts them
    Frames(1.0f);
    EXPECT_FALSE(timer->Initialized());
    // Without a login the start comes after a delay of between 0.4 and 0.6 s, bracketed by the two
    // checks that follow.
    manager->LoginToQuorServicesWillBeCalled(false);
    Frames(0.4f);
    EXPECT_FALSE(timer->Initialized());
    Frames(0.2f);
    EXPECT_TRUE(timer->Initialized());
}

TEST_F(EconomyViewsTest, TheEnergyOfferShowsOnlyForAQualifyingRaceLowEnergyAndEnoughGems) {
    struct Case {
        const char* what;
        PlayMode mode;
        LevelDisciplineMode discipline;
        bool practice;
        int energy;
        int gems;
        bool shown;
    };
    // The first row sits on both limits at once, 80 energy and 10 gems. Each of the refused rows
    // breaks a single condition, so a failure points at one rule; 81 energy and 9 gems are the
    // nearest values outside.
    const Case cases[] = {
        {"MX match, 80%", PlayMode::Multiplayer, LevelDisciplineMode::MX, false, 80, 10, true},
        {"SX match", PlayMode::Multiplayer, LevelDisciplineMode::SX, false, 10, 50, true},
        {"FMX", PlayMode::Multiplayer, LevelDisciplineMode::FMX, false, 10, 50, false},
        {"practice", PlayMode::Multiplayer, LevelDisciplineMode::MX, true, 10, 50, false},
        {"single player", PlayMode::SinglePlayer, LevelDisciplineMode::MX, false, 10, 50, false},
        {"above 80%", PlayMode::Multiplayer, LevelDisciplineMode::MX, false, 81, 50, false},
        {"9 gems", PlayMode::Multiplayer, LevelDisciplineMode::MX, false, 10, 9, false},
    };
    CurrencyController* accounts = Currencies();
    auto* offer = engine::GameObject::Create("Offer")->AddComponent<RefillEnergyOffer>();
    offer->_panelAnimator = &panel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        race->mode = c.mode;
        race->discipline = c.discipline;
        race->practice = c.practice;
        accounts->Energy.set_Value(c.energy);
        accounts->Gems.set_Value(c.gems);
        panel.shown = false;
        // The offer decides at this event from the race and accounts as they stand, so both have
        // to be set beforehand.
        race->roundTitle.Invoke();
        EXPECT_EQ(panel.shown, c.shown);
        // Raised in the refused cases too, where the panel was never shown and must stay hidden.
        race->red.Invoke();
        EXPECT_FALSE(panel.shown);
    }
}

TEST_F(EconomyViewsTest, TheOfferButtonBuysOncePerShowing) {
    CurrencyController* accounts = Currencies();
    accounts->Energy.set_Value(10);
    accounts->Gems.set_Value(30);
    auto* energyHost = engine::GameObject::Create("Energy");
    // The button is given no reference to this controller, yet the refill goes through it, so it
    // has to exist in the scene before the click.
    energyHost->AddComponent<EnergyController>();
    auto* host = engine::GameObject::Create("Bar");
    auto* button = host->AddComponent<engine::Button>();
    auto* setup = host->AddComponent<RefillEnergyButtonSetup>();
    setup->_refillByGemsButton = button;
    setup->_panelAnimator = &panel;
    // Gives the setup a frame to attach itself to the button and the panel; a Show or click before
    // that would go unheard.
    runtime_->Step();

    panel.Show();
    button->onClick.Invoke();
    button->onClick.Invoke();  // the second click of one showing
    EXPECT_EQ(accounts->Energy.Value(), 100);
    EXPECT_EQ(accounts->Gems.Value(), 20);
    EXPECT_FALSE(panel.shown);

    // Energy is lowered first because a refill of a full account is refused. Showing the panel
    // again allows one more purchase, taking gems from 20 to 10.
    accounts->Energy.set_Value(50);
    panel.Show();
    button->onClick.Invoke();
    EXPECT_EQ(accounts->Gems.Value(), 10);
}

TEST_F(EconomyViewsTest, TheSceneLockFollowsTheEnergyAndASecondControllerGoes) {
    CurrencyController* accounts = Currencies();
    accounts->Energy.set_Value(10);
    // This local object hides the fixture's member of the same name, which plays no part in this
    // test.
    auto* panel = engine::GameObject::Create("Lock360");
    auto* graphic = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    graphic->set_color({1, 1, 1, 0.5f});
    auto* host = engine::GameObject::Create("Energy");
    // The fields below are filled in while the host sleeps, so they are in place when the
    // controller wakes.
    host->SetActive(false);
    auto* controller = host->AddComponent<EnergyController>();
    controller->_lockSlider360Panel = panel;
    controller->_graphics = {graphic};
    controller->_inactiveColor = {0.2f, 0.2f, 0.2f, 1};
    host->SetActive(true);
    auto* buttonHost = engine::GameObject::Create("360");
    auto* lock = buttonHost->AddComponent<Lock360Button>();
    lock->_button = buttonHost->AddComponent<engine::Button>();
    EXPECT_EQ(EnergyController::Instance(), controller);

    // An energy of 10 covers the 360's default cost of 10 exactly, and exactly enough counts as
    // enough, so the lock opens.
    race->prepare.Invoke();  // the level manager prepares the race
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(lock->_button->interactable());

    auto* valueText = engine::GameObject::Create("Percent")->AddComponent<engine::Text>();
    auto* percent = engine::GameObject::Create("PercentView")->AddComponent<EnrgyPercentageSliderView>();
    percent->_energyController = controller;
    percent->_percentageText = valueText;
    // The percentage view shows the current value after its first frame; later changes reach it
    // without another step.
    runtime_->Step();
    EXPECT_EQ(valueText->text(), "10");

    // The scrub costs 10 and leaves 0. The lock panel, button, icon colour and percentage text all
    // have to follow within this call, since no frame is run before the checks.
    controller->ScrubWhipHalfDone(0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(lock->_button->interactable());
    EXPECT_FLOAT_EQ(graphic->color().r, 0.2f);
    EXPECT_FLOAT_EQ(graphic->color().a, 0.5f);  // own alpha kept
    EXPECT_EQ(valueText->text(), "0");
    EXPECT_EQ(EnrgyPercentageSliderView::FloatText(12.5f), "12.5");

    // A controller that wakes while another exists removes itself. No frame passes before the
    // checks, so it must be gone immediately and the first must remain the instance.
    auto* second = engine::GameObject::Create("Energy2")->AddComponent<EnergyController>();
    (void)second;
    EXPECT_EQ(EnergyController::Instance(), controller);
    EXPECT_EQ(engine::Object::FindObjectsOfType<EnergyController>().size(), 1u);
}

TEST_F(EconomyViewsTest, ARefusedFuelPaymentOpensThePopupThatLeadsToTheFuelShop) {
    auto shop = std::make_shared<Shop>();
    AllServices::Container().RegisterSingle<ICurrencyShopGate>(std::shared_ptr<ICurrencyShopGate>(shop));
    LowEnergyFuelPopupOpener opener;
    opener.ShowLowFuelEnergy();
    // The popup can be found only after a frame, and by type, because the opener returns nothing.
    runtime_->Step();
    auto* popup = engine::Object::FindObjectOfType<LowEnergyFuelPopup>();
    ASSERT_NE(popup, nullptr);
    popup->_refill->onClick.Invoke();
    EXPECT_EQ(shop->tab, ICurrencyShopGate::FuelTab);
    // Opening the shop has not closed the popup; it takes its own close button to do that.
    popup->_closeButtons.front()->onClick.Invoke();
    Frames(0.5f);  // the exit animation, then the close
    EXPECT_EQ(engine::Object::FindObjectOfType<LowEnergyFuelPopup>(), nullptr);
}

TEST_F(EconomyViewsTest, TheBuyButtonBuysAmountOrCapacityAndARefusalChargesNothing) {
    CurrencyController* accounts = Currencies();
    accounts->Gems.set_Value(15);
    accounts->Fuel.set_Value(10);
    int refused = 0;
    // Counts refusals by the paying account, which is how the test tells a declined purchase from
    // a click that did nothing.
    accounts->Gems.OnNotEnough.Add([&] { ++refused; });
    auto* host = engine::GameObject::Create("Buy");
    auto* button = host->AddComponent<engine::Button>();
    auto* price = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
    auto* buy = host->AddComponent<BuyForCurrencyButton>();
    buy->_priceText = price;
    buy->_itemPrice = 10;
    buy->_value = 50;
    runtime_->Step();
    EXPECT_EQ(price->text(), "10");

    // Ten gems buy 50 fuel: 10 + 50 = 60 fuel, and 15 - 10 = 5 gems, too few for a second
    // purchase.
    button->onClick.Invoke();
    EXPECT_EQ(accounts->Fuel.Value(), 60);
    EXPECT_EQ(accounts->Gems.Value(), 5);
    button->onClick.Invoke();  // 5 gems left
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(accounts->Fuel.Value(), 60);

    accounts->Gems.set_Value(10);
    // In this mode the same value of 50 raises the maximum instead of the amount, from 100 to 150.
    buy->_capacity = true;
    button->onClick.Invoke();
    EXPECT_EQ(accounts->Fuel.MaxValue(), 150);
}

TEST_F(EconomyViewsTest, GrantsComeUpOnFirstUseAndTheTrophyOperationsTouchMxDivisionKeyOne) {
    CurrencyController* accounts = Currencies();
    // No such component was placed in the scene, so the first call has to create it and the second
    // must return the same one.
    IncreaseCurrency* grants = IncreaseCurrency::Instance();
    ASSERT_NE(grants, nullptr);
    EXPECT_EQ(IncreaseCurrency::Instance(), grants);
    // Two increases and one decrease leave 1 under key 1, while key 0 must remain untouched.
    grants->TestIncreaseTrophies();
    grants->TestIncreaseTrophies();
    grants->TestDecreaseTrophies();
    EXPECT_EQ(accounts->TrophiesMX.Get(1).Value(), 1);
    EXPECT_EQ(accounts->TrophiesMX.Get(0).Value(), 0);
    accounts->Fuel.set_Value(95);
    grants->TestIncreaseFuel();  // clamped to the capacity
    EXPECT_EQ(accounts->Fuel.Value(), accounts->Fuel.MaxValue());
}

TEST_F(EconomyViewsTest, ALostRewardSendsEveryCoinToTheOpponentsTotal) {
    auto* coin = engine::GameObject::Create("Coin");
    auto* host = engine::GameObject::Create("Coins");
    auto* mine = engine::GameObject::Create("Mine");
    auto* theirs = engine::GameObject::Create("Theirs");
    auto* mySum = engine::GameObject::Create("MySum");
    auto* theirSum = engine::GameObject::Create("TheirSum");
    // The two totals lie 600 apart, so a coin within 50 of the opponent's total cannot be mistaken
    // for one that went to the player's.
    mine->transform()->set_position({-300, 0, 0});
    theirs->transform()->set_position({300, 0, 0});
    mySum->transform()->set_position({-300, 800, 0});
    theirSum->transform()->set_position({300, 800, 0});
    // The test never activates this host again, so the shower has to get going from
    // StartBumpsCoins alone.
    host->SetActive(false);
    auto* shower = host->AddComponent<CoinsAnimation>();
    shower->CoinsSource = {coin};
    shower->AmountOfFlyCoins = 5;
    shower->MyPos = mine->transform();
    shower->OpponentPos = theirs->transform();
    shower->MySumPos = mySum->transform();
    shower->OpponentSumPos = theirSum->transform();
    shower->BumpTime = 0.4f;
    shower->LerpSpeed = 0.2f;
    // False stands for a lost reward. Both sides still produce their five coins, and what changes
    // is the total they fly to.
    shower->StartBumpsCoins(false);
    Frames(0.1f);
    // Both lists must be filled here, since the loop further down would pass without checking
    // anything if they were empty.
    ASSERT_EQ(shower->MyCoins.size(), 5u);
    ASSERT_EQ(shower->OpponentCoins.size(), 5u);
    Frames(3.0f);
    for (auto* list : {&shower->MyCoins, &shower->OpponentCoins}) {
        for (auto& c : *list) {
            EXPECT_FALSE(c->activeSelf());  // arrived and hidden
            EXPECT_LT(glm::distance(c->transform()->position(), theirSum->transform()->position()), 50.0f);
        }
    }

    // Has a coin to copy, but its amount and positions are left as constructed. Starting it must
    // make no coins and must survive the following frames.
    auto* empty = engine::GameObject::Create("NoCoins")->AddComponent<CoinsAnimation>();
    empty->CoinsSource = {coin};
    empty->StartBumpsCoins(true);
    Frames(0.5f);
    EXPECT_TRUE(empty->MyCoins.empty());
}

}  // namespace
}  // namespace mx
