#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/rewards/lootbox/LootboxTypes.h"

namespace mx {

// The stored lootbox list, the preference "CurrentLootboxes" (a JSON array of LootboxData). A stored
// text that cannot be decoded is never overwritten unseen: before the first write it is kept under
// "CurrentLootboxes_Unreadable" (numbered when that is taken) and the loss is logged as an error.
class LootboxStore {
public:
    static constexpr const char* Key = "CurrentLootboxes";
    static constexpr const char* UnreadableKey = "CurrentLootboxes_Unreadable";

    LootboxStore() = delete;

    // The stored list; nothing when the stored text cannot be decoded; empty when absent.
    static std::optional<std::vector<LootboxData>> Read();
    // The stored list to change and write back: empty when absent or undecodable (the undecodable text
    // is kept aside first).
    static std::vector<LootboxData> ReadForWrite();
    static void Write(const std::vector<LootboxData>& boxes);

    // Gives the box a new id and appends it to the stored list; answers the stored box.
    static LootboxData Add(LootboxData box);
    // Replaces the entries of the box's id (or appends it), then drops every fully opened box.
    static void Update(const LootboxData& box);

    // 32 lower-case hexadecimal digits in groups 8-4-4-4-12.
    static std::string NewGuid();
};

}  // namespace mx
