#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mx {

// The one facade through which the game reads and writes the key-value preference store: typed get,
// set, has, delete and plus with defaults. Beside the store it keeps an in-memory override table of
// texts; reads that pass isCustom are answered from that table alone (a ghost opponent's
// customization), writes always go to the store. Truth values are stored by callers as ints 0 and 1.
// Main thread only.
class PrefsHelper {
public:
    PrefsHelper() = delete;

    using Keys = std::span<const std::string>;

    static bool HasKey(std::string_view key);
    template <class B>
    requires std::same_as<B, bool>
    static bool HasKey(std::string_view key, B isCustom) { return isCustom ? CustomHas(key) : HasKey(key); }
    // True when every key is present (true for no keys), false at the first missing one.
    static bool HasAllKey(Keys keys);
    static bool HasAllKey(std::initializer_list<std::string> keys) {
        return HasAllKey(Keys(keys.begin(), keys.size()));
    }
    static bool HasAllKey(bool isCustom, Keys keys);
    static bool HasAllKey(bool isCustom, std::initializer_list<std::string> keys) {
        return HasAllKey(isCustom, Keys(keys.begin(), keys.size()));
    }

    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key) { return GetInt(key, 0); }
    static int GetInt(std::string_view key, int defaultValue);
    template <class B>
    requires std::same_as<B, bool>
    static int GetInt(std::string_view key, B isCustom) { return GetInt(key, 0, isCustom); }
    static int GetInt(std::string_view key, int defaultValue, bool isCustom);
    static void SetInt(std::string_view key, int value);
    // Stores the stored int (0 when missing) plus value and returns the int read back.
    static int PlusInt(std::string_view key, int value);

    static float GetFloat(std::string_view key) { return GetFloat(key, 0.0f); }
    static float GetFloat(std::string_view key, float defaultValue);
    template <class B>
    requires std::same_as<B, bool>
    static float GetFloat(std::string_view key, B isCustom) { return GetFloat(key, 0.0f, isCustom); }
    static float GetFloat(std::string_view key, float defaultValue, bool isCustom);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key) { return GetString(key, std::string_view()); }
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    template <class B>
    requires std::same_as<B, bool>
    static std::string GetString(std::string_view key, B isCustom) {
        return GetString(key, std::string_view(), isCustom);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue, bool isCustom);
    static void SetString(std::string_view key, std::string_view value);

    // Replaces the override table with a copy of the pairs; later changes to the argument stay out.
    static void SetCustom(const std::unordered_map<std::string, std::string>& custom);
    static void SetCustom(const std::map<std::string, std::string>& custom);
    static void ClearCustom();

private:
    static bool CustomHas(std::string_view key);
    static const std::string* CustomFind(std::string_view key);
};

}  // namespace mx
