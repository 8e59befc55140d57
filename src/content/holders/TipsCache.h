#pragma once

#include <vector>

#include "src/content/LoadingTip.h"

namespace mx {

// The tips handed out one by one: shuffled once when built, then cycled.
class TipsCache {
public:
    TipsCache() = default;
    // Takes the tips and shuffles them in place; the cursor starts before the first.
    explicit TipsCache(std::vector<LoadingTip> tips);

    bool Empty() const { return _tips.empty(); }
    // The next tip, back to the first after the last. Needs a non-empty cache.
    LoadingTip GetNextTip();
    // The tip at the cursor without moving on (the first when nothing was handed out yet). Needs a
    // non-empty cache.
    LoadingTip GetLastTip();

    const std::vector<LoadingTip>& Tips() const { return _tips; }

private:
    std::vector<LoadingTip> _tips;
    int _currentIndex = -1;
};

}  // namespace mx
