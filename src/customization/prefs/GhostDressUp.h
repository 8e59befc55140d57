#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Routine.h"

namespace mx {

// Dressing an opponent's ghost from the opponent's customization keys: the keys go into the preference
// facade's override table, where the ghost's controllers read every value and from where nothing is
// written back, so the player's own store stays as it was. The table lives only while the ghost is
// being dressed.
class GhostDressUp {
public:
    GhostDressUp() = delete;

    static constexpr const char* ReplayUserIdKey = "ReplayUserId";

    using Keys = std::map<std::string, std::string>;

    // Fills the table with both maps (the player's keys win over the vehicle's on a clash) and the
    // opponent's user id; false, and the table left alone, unless both maps are there.
    static bool Begin(const std::optional<Keys>& vehicle, const std::optional<Keys>& player,
                      const std::string& opponentUserId);
    // Empties the table once the ghost is made.
    static void End();
    // The opponent's user id the ghost's controllers read, empty when none is set.
    static std::string GhostProfileId();

    // Waits until the player's user id is known (special parts and private palettes need it), at most
    // maxSeconds of game time; *known then tells whether it is.
    static engine::Routine WaitForUserId(float maxSeconds, std::shared_ptr<bool> known);
};

}  // namespace mx
