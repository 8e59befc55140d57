#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "src/account/currency/Currency.h"
#include "src/frame/PrefsHelper.h"
#include "tests/support/CurrencyFixture.h"

namespace mx::test {
namespace {

// An account whose strategies record what would reach the service.
struct Recorded {
    std::vector<int> changes;
    std::vector<std::pair<int, int>> capacities;
    std::vector<std::string> values;
    int notEnough = 0;

    Currency Make(const std::string& name, bool isTransaction = false) {
        Currency account(
            name, isTransaction, [this](const std::string&, int change) { changes.push_back(change); },
            [this](const std::string&, int change, int capacity) { capacities.emplace_back(change, capacity); }, 0);
        return account;
    }
    void Listen(Currency& account) {
        account.OnValueChange.Add([this](const std::string& value) { values.push_back(value); });
        account.OnNotEnough.Add([this] { ++notEnough; });
    }
};

using CurrencyAccountTest = CurrencyFixture;

struct Case {
    const char* name;
    int balance;
    std::optional<int> capacity;
    bool locked;
    std::function<bool(Currency&, bool&)> op;
    bool result;
    int expectBalance;
    std::vector<int> expectChanges;
    int expectEvents;
    int expectNotEnough = 0;
    bool expectChanged = false;
    std::optional<int> expectCapacity = std::nullopt;
};

TEST_F(CurrencyAccountTest, ClampAndCapacityRules) {
    const auto increase = [](int n) { return [n](Currency& c, bool&) { return c.Increase(n); }; };
    const auto decrease = [](int n) { return [n](Currency& c, bool&) { return c.Decrease(n); }; };
    const auto fill = [](Currency& c, bool&) { return c.FillCompletely(); };
    const auto syncValue = [](int v) {
        return [v](Currency& c, bool& changed) {
            c.SyncValue(changed, v);
            return true;
        };
    };
    const auto syncMax = [](int v) {
        return [v](Currency& c, bool& changed) {
            c.SyncMaxValue(changed, v);
            return true;
        };
    };
    const auto raiseMax = [](int n) { return [n](Currency& c, bool&) { return c.IncreaseMaxValue(n); }; };

    const std::vector<Case> cases = {
        {"short decrease still stores and reports 0", 30, {}, false, decrease(50), false, 30, {0}, 1, 1},
        {"decrease", 30, {}, false, decrease(10), true, 20, {-10}, 1},
        {"negative decrease refused", 30, {}, false, decrease(-1), false, 30, {}, 0},
        {"increase clamps to the room", 90, 100, false, increase(25), true, 100, {10}, 1},
        {"increase at capacity reports 0", 100, 100, false, increase(5), true, 100, {0}, 1},
        {"increase above capacity refused", 120, 100, false, increase(5), false, 120, {}, 0},
        {"increase past the maximum refused", INT_MAX - 500, {}, false, increase(1000), false, INT_MAX - 500, {}, 0},
        {"increase to the maximum", INT_MAX - 500, {}, false, increase(500), true, INT_MAX, {500}, 1},
        {"negative increase refused", 30, {}, false, increase(-1), false, 30, {}, 0},
        {"locked increase reports 0", 40, {}, true, increase(10), true, 40, {0}, 1},
        {"locked decrease reports 0", 40, {}, true, decrease(10), true, 40, {0}, 1},
        {"fill", 30, 100, false, fill, true, 100, {70}, 1},
        {"fill without capacity", 30, {}, false, fill, false, 30, {}, 0},
        {"fill when full", 100, 100, false, fill, false, 100, {}, 0},
        {"server 0 is no difference", 40, {}, false, syncValue(0), true, 0, {}, 1, 0, false},
        {"negative server value stored as 0", 40, {}, false, syncValue(-5), true, 0, {}, 1, 0, false},
        {"server value differs", 40, {}, false, syncValue(70), true, 70, {}, 1, 0, true},
        {"server capacity cuts the balance", 120, 150, false, syncMax(100), true, 100, {-20}, 1, 0, true, 100},
        {"server capacity on an account without one", 50, {}, false, syncMax(100), true, 50, {}, 0, 0, true, 100},
        {"same server capacity", 50, 100, false, syncMax(100), true, 50, {}, 0, 0, false, 100},
        {"capacity raise grows both", 50, 100, false, raiseMax(20), true, 70, {}, 1, 0, false, 120},
        {"capacity raise without capacity refused", 50, {}, false, raiseMax(20), false, 50, {}, 0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Recorded recorded;
        const std::string name = std::string("Case") + std::to_string(&c - cases.data());
        Currency account = recorded.Make(name);
        PrefsHelper::SetInt(account.BalanceKey(), c.balance);
        if (c.capacity) PrefsHelper::SetInt(account.MaxValueKey(), *c.capacity);
        account.InitValue();
        account.ForceLocked = c.locked;
        recorded.Listen(account);

        bool changed = false;
        EXPECT_EQ(c.op(account, changed), c.result);
        EXPECT_EQ(account.Value(), c.expectBalance);
        EXPECT_EQ(PrefsHelper::GetInt(account.BalanceKey(), -1), c.expectBalance);
        EXPECT_EQ(recorded.changes, c.expectChanges);
        EXPECT_EQ(static_cast<int>(recorded.values.size()), c.expectEvents);
        if (!recorded.values.empty()) {
            EXPECT_EQ(recorded.values.back(), std::to_string(c.expectBalance));
        }
        EXPECT_EQ(recorded.notEnough, c.expectNotEnough);
        EXPECT_EQ(changed, c.expectChanged);
        if (c.expectCapacity) {
            EXPECT_EQ(account.MaxValue(), c.expectCapacity);
        }
    }
}

TEST_F(CurrencyAccountTest, CapacityRaiseUploadsChangeAndAbsoluteCapacity) {
    Recorded recorded;
    Currency energy = recorded.Make("Energy");
    energy.set_StartedMaxValue(100);
    energy.InitValue();
    std::vector<int> capacityEvents;
    energy.OnMaxValueChange.Add([&](int capacity) { capacityEvents.push_back(capacity); });

    ASSERT_TRUE(energy.IncreaseMaxValue(20));
    EXPECT_EQ(recorded.capacities, (std::vector<std::pair<int, int>>{{20, 120}}));
    EXPECT_EQ(capacityEvents, std::vector<int>{120});
    EXPECT_TRUE(recorded.changes.empty());
}

TEST_F(CurrencyAccountTest, FirstStartStoresStartingValuesAndLaterStartsReadTheStore) {
    Recorded recorded;
    Currency energy = recorded.Make("Energy");
    energy.set_StartedValue(5);
    energy.set_StartedMaxValue(100);
    std::vector<int> capacityEvents;
    energy.OnMaxValueChange.Add([&](int capacity) { capacityEvents.push_back(capacity); });
    recorded.Listen(energy);
    energy.InitValue();
    // The starting balance goes through the store rules; the starting capacity is written silently.
    EXPECT_EQ(energy.Value(), 5);
    EXPECT_EQ(recorded.values, std::vector<std::string>{"5"});
    EXPECT_EQ(energy.MaxValue(), 100);
    EXPECT_TRUE(capacityEvents.empty());
    EXPECT_TRUE(energy.IsInit());

    PrefsHelper::SetInt(energy.BalanceKey(), 70);
    PrefsHelper::SetInt(energy.MaxValueKey(), 80);
    Recorded again;
    Currency later = again.Make("Energy");
    later.set_StartedValue(5);
    later.set_StartedMaxValue(100);
    std::vector<int> laterCapacity;
    later.OnMaxValueChange.Add([&](int capacity) { laterCapacity.push_back(capacity); });
    again.Listen(later);
    later.InitValue();
    EXPECT_EQ(later.Value(), 70);
    EXPECT_TRUE(again.values.empty());
    EXPECT_EQ(laterCapacity, std::vector<int>{80});
    EXPECT_TRUE(again.changes.empty());
}

// Every change is stored first, announced second and reported last; a coins change is in the stored
// queue before its upload starts.
TEST_F(CurrencyAccountTest, ChangeIsStoredThenAnnouncedThenQueuedThenUploaded) {
    std::vector<std::string> steps;
    Currency* coins = nullptr;
    Currency account(
        "Coins", true,
        [&](const std::string& name, int change) {
            EXPECT_EQ(name, "Coins");
            EXPECT_EQ(change, -30);
            EXPECT_EQ(PrefsHelper::GetInt(coins->BalanceKey()), 70);
            const std::string stored = PrefsHelper::GetString("Transactions__Coins_42");
            EXPECT_NE(stored.find("\"Value\":-30"), std::string::npos) << stored;
            steps.push_back("upload");
        },
        nullptr, 0);
    coins = &account;
    PrefsHelper::SetInt(account.BalanceKey(), 100);
    account.InitValue();
    account.OnValueChange.Add([&](const std::string& value) {
        EXPECT_EQ(value, "70");
        EXPECT_EQ(PrefsHelper::GetInt(coins->BalanceKey()), 70);
        EXPECT_TRUE(coins->GetTransactionPool()->Transactions().empty());
        steps.push_back("event");
    });

    ASSERT_TRUE(account.Decrease(30));
    EXPECT_EQ(steps, (std::vector<std::string>{"event", "upload"}));
}

struct PurchaseCase {
    const char* name;
    int gems;
    int energy;
    int count;
    int price;
    bool result;
    int expectGems;
    int expectEnergy;
    std::vector<int> expectEnergyChanges;
};

TEST_F(CurrencyAccountTest, GemsForEnergyPurchases) {
    const std::vector<PurchaseCase> cases = {
        {"room for all", 40, 20, 50, 10, true, 30, 70, {50}},
        {"partial room is clamped", 40, 90, 50, 10, true, 30, 100, {10}},
        {"already at capacity: refused, nothing charged", 40, 100, 50, 10, false, 40, 100, {}},
        {"not enough gems", 5, 20, 50, 10, false, 5, 20, {}},
        {"negative price", 40, 20, 50, -10, false, 40, 20, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorded gemsLog;
        Recorded energyLog;
        const std::string suffix = std::to_string(&c - cases.data());
        Currency gems = gemsLog.Make("Gems" + suffix);
        Currency energy = energyLog.Make("Energy" + suffix);
        PrefsHelper::SetInt(gems.BalanceKey(), c.gems);
        PrefsHelper::SetInt(energy.BalanceKey(), c.energy);
        energy.set_StartedMaxValue(100);
        gems.InitValue();
        energy.InitValue();
        gemsLog.Listen(gems);

        EXPECT_EQ(energy.Increase(gems, c.count, c.price), c.result);
        EXPECT_EQ(gems.Value(), c.expectGems);
        EXPECT_EQ(energy.Value(), c.expectEnergy);
        EXPECT_EQ(energyLog.changes, c.expectEnergyChanges);
        EXPECT_EQ(gemsLog.changes.empty(), !c.result);
        // A refused purchase is told through the payment account, as a short payment is.
        EXPECT_EQ(gemsLog.notEnough, c.result || c.price < 0 ? 0 : 1);
    }
}

}  // namespace
}  // namespace mx::test
