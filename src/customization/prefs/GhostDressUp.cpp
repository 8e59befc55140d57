/*
 * Fills, reads and clears the override table for an opponent's ghost, and offers a bounded wait
 * for the player's own id.
 */
#include "src/customization/prefs/GhostDressUp.h"

#include <memory>

#include "engine/core/Time.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

bool GhostDressUp::Begin(const std::optional<Keys>& vehicle, const std::optional<Keys>& player,
                         const std::string& opponentUserId) {
    if (!vehicle || !player) return false;
    // map::insert keeps entries already present, so starting from the player's keys is what makes
    // them win.
    Keys table = *player;
    table.insert(vehicle->begin(), vehicle->end());
    // Assigned last, so it replaces any entry of that name from either map.
    table[ReplayUserIdKey] = opponentUserId;
    PrefsHelper::SetCustom(table);
    return true;
}

void GhostDressUp::End() {
    PrefsHelper::ClearCustom();
}

std::string GhostDressUp::GhostProfileId() {
    return PrefsHelper::GetString(ReplayUserIdKey, std::string_view(), true);
}

engine::Routine GhostDressUp::WaitForUserId(float maxSeconds, std::shared_ptr<bool> known) {
    const float until = engine::Time::time() + maxSeconds;
    co_await engine::WaitUntil{[until] { return CustomizationPrefs::UserId() || engine::Time::time() >= until; }};
    // Checked again because the wait also ends on timeout.
    if (known) *known = CustomizationPrefs::UserId().has_value();
}

}  // namespace mx
