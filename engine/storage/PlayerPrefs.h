#pragma once

#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace engine::storage {

// The engine's preference store as the game calls it: one store in the application's persistent
// data folder, opened on first use (and again when that folder changes, as between test runs).
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // The open store (opening it when needed).
    static PreferenceStore& Store();
    // Closes the store; the next call opens it again.
    static void Close();
};

}  // namespace engine::storage
