#pragma once

#include <string_view>

namespace mx {

class AllMXTricksManager;

// The trick catalogue's purchases: a tier or trick is paid from the gems account when its cost category
// is 1, else from the coins account, then marked owned (stored, queued for the profile) and the
// profile is uploaded. Refused (false, nothing changes) for an index out of range, an owned entry or a
// balance that cannot pay.
class TrickPurchases {
public:
    TrickPurchases() = delete;

    static bool TierPurchaise(AllMXTricksManager& tricks, int index);
    static bool TrickPurchaise(AllMXTricksManager& tricks, int index);
    static bool TrickPurchaise(AllMXTricksManager& tricks, std::string_view name);
};

}  // namespace mx
