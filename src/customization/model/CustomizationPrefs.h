#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/account/protocol/Preference.h"

namespace mx {

// The store access every node of the customization tree shares. Reads of a ghost's nodes go to the
// preference facade's override table only; writes and profile updates of a ghost's nodes are dropped,
// so dressing an opponent never changes the player's store.
class CustomizationPrefs {
public:
    CustomizationPrefs() = delete;

    static bool Has(std::string_view key, bool ghost);
    static int GetInt(std::string_view key, int fallback, bool ghost);
    static float GetFloat(std::string_view key, float fallback, bool ghost);
    static void SetInt(std::string_view key, int value, bool ghost);
    static void SetFloat(std::string_view key, float value, bool ghost);
    // The stored int as decimal text; empty (no value) when not stored.
    static std::string IntText(std::string_view key, bool ghost);
    // Hands the preference to the profile manager when there is one; nothing for a ghost.
    static void Send(const Preference& preference, bool ghost);
    // Marks the key bought through the bought-item updater; nothing for a ghost.
    static void SetItemBought(const std::string& key, bool saveOnServer, bool ghost);
    // Uploads the bought set (a purchase marked without an upload, once it took); nothing for a ghost.
    static void SaveBoughtToServer(bool ghost);
    // Takes back a refunded purchase: the stored flag and the profile's bought set.
    static void SetItemNotBought(const std::string& key, bool ghost);
    // The authorized player's id, none before authorization.
    static std::optional<int> UserId();

    // A float as decimal text with a point whatever the device's number format, the shortest text that
    // reads back as the same float.
    static std::string FloatText(float value);
};

}  // namespace mx
