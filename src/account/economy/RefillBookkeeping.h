#pragma once
// Keeps the service's refill start and the stored refill target in step with each fuel and energy
// balance change: above the largest cost the refill is cancelled; at or below it a refill start is
// posted when the service has none, and a target is stored when none runs.
#include <functional>
#include <string>

#include "src/account/protocol/CurrencyType.h"
#include "src/account/currency/IRefillBookkeeping.h"

namespace mx {

class IUtcClock;
class ProfileServerCommands;

class RefillBookkeeping final : public IRefillBookkeeping {
public:
    // commands: null keeps the service out of it (only the stored target is kept).
    RefillBookkeeping(ProfileServerCommands* commands, const IUtcClock* clock)
        : _commands([commands] { return commands; }), _clock(clock) {}
    // The backend client looked up on each change (the game's).
    RefillBookkeeping(std::function<ProfileServerCommands*()> commands, const IUtcClock* clock)
        : _commands(std::move(commands)), _clock(clock) {}

    void FuelValueChanged(const std::string& value) override { ValueChanged(CurrencyType::Fuel, value); }
    void EnergyValueChanged(const std::string& value) override { ValueChanged(CurrencyType::Energy, value); }

private:
    void ValueChanged(CurrencyType type, const std::string& value);

    std::function<ProfileServerCommands*()> _commands;
    const IUtcClock* _clock;
};

}  // namespace mx
