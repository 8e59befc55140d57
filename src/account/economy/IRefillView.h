#pragma once
// What a refill timer needs of its view and of the top bar; the scene's RefillUIItem and top bar
// answer in the game, stand-ins in tests.
#include <functional>
#include <optional>
#include <string>

#include "src/account/protocol/CurrencyType.h"

namespace mx {

class RefillTimer;

class IRefillView {
public:
    virtual ~IRefillView() = default;
    // The timer this view shows (set by the timer when it initialises).
    virtual void Init(RefillTimer* timer) { (void)timer; }
    virtual bool IsActiveInScene() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetValueText(const std::string& text) = 0;
    // Remaining milliseconds (may be negative) of a countdown of refillMinutes whole minutes.
    virtual void UpdateTimerText(std::int64_t remainingMs, float refillMinutes) = 0;
    // Launches `amount / 2` fly items; `arrived(isLast)` runs as each one lands.
    virtual void ProcessRefill(int amount, std::function<void(bool)> arrived) = 0;
};

class ITopBarSliders {
public:
    virtual ~ITopBarSliders() = default;
    virtual void LockSliderChangeByCurrencyType(CurrencyType type, bool locked) = 0;
    virtual void SetSliderValueByCurrencyType(CurrencyType type, int value) = 0;
    virtual void IncreaseSliderValueByCurrencyType(CurrencyType type, int by) = 0;
};

}  // namespace mx
