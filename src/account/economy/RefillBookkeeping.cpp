/*
 * Reacts to a fuel or energy balance change by comparing it with the largest cost of that kind. A
 * higher balance cancels the refill on the service and in the local store; otherwise a missing
 * start or target is filled in and a running one is left alone. RefillTimer reads the target
 * stored here under the same key.
 */
#include "src/account/economy/RefillBookkeeping.h"

#include <cstdint>
#include <optional>

#include "engine/storage/PlayerPrefs.h"
#include "src/account/protocol/CurrencyFlush.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/RefillValues.h"
#include "src/frame/Helper.h"
#include "src/frame/QuorExt.h"

namespace mx {

using Store = engine::storage::PlayerPrefs;

void RefillBookkeeping::ValueChanged(CurrencyType type, const std::string& value) {
    const bool energy = type == CurrencyType::Energy;
    const char* field = energy ? "energy" : "fuel";
    const std::string key = RefillValues::GetPrefsKeyByCurrencyType(type);
    const auto minutes = static_cast<std::int64_t>(RefillValues::GetRefillTimeByCurrencyType(type));
    const std::string stored = Store::GetString(key);
    const int balance = Helper::ExtIntParse(std::string_view(value));
    const int largest = energy ? CurrenciesCostsHolder::MaxOfScrubWhip360_m() : CurrenciesCostsHolder::MaxOfFuelCosts();

    ProfileServerCommands* commands = _commands ? _commands() : nullptr;
    // The comparison is strict: with a largest cost of 12, a balance of 13 cancels and 12 does
    // not.
    if (largest < balance) {
        if (commands) commands->PostCurrenciesFlush(std::string("{\"") + field + "\":0}", [](const std::string&) {});
        Store::SetString(key, RefillValues::Cancelled);
        return;
    }
    if (commands) {
        const IUtcClock* clock = _clock;
        // The lambda holds plain pointers, so the client and clock must still exist when the reply
        // comes.
        commands->GetCurrenciesFlush([commands, clock, type, field](const std::string& text) {
            const auto flush = QuorExt::FromJson<CurrencyFlush>(text);
            // An unreadable reply posts nothing, and an existing start is not moved.
            if (!flush || flush->GetByType(type)) return;
            commands->PostCurrenciesFlush(
                std::string("{\"") + field + "\":" + std::to_string(clock->NowMilliseconds()) + "}",
                [](const std::string&) {});
        });
    }
    // Further spending must not push back a countdown that already has a target.
    if (!stored.empty() && stored != RefillValues::Cancelled) return;
    // 30 minutes add 1,800,000 ms to the current time.
    Store::SetString(key, std::to_string(_clock->NowMilliseconds() + minutes * 60'000));
}

}  // namespace mx
