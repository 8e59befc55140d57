/*
 * Hands out tips in an order shuffled once, with one cursor shared by both getters.
 */
#include "src/content/holders/TipsCache.h"

#include <utility>

#include "src/frame/Helper.h"

namespace mx {

TipsCache::TipsCache(std::vector<LoadingTip> tips) : _tips(std::move(tips)) {
    Helper::Shuffle(_tips);
}

LoadingTip TipsCache::GetNextTip() {
    if (_tips.empty()) return {};
    ++_currentIndex;
    // With three tips the cursor runs 0, 1, 2, 0.
    if (_currentIndex >= static_cast<int>(_tips.size())) _currentIndex = 0;
    return _tips[static_cast<std::size_t>(_currentIndex)];
}

LoadingTip TipsCache::GetLastTip() {
    if (_tips.empty()) return {};
    // This moves the cursor too, so a GetNextTip after it gives the second tip.
    if (_currentIndex == -1) _currentIndex = 0;
    return _tips[static_cast<std::size_t>(_currentIndex)];
}

}  // namespace mx
