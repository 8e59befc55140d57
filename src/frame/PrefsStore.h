#pragma once

#include <optional>
#include <string>

namespace mx {

// The frame's single way to the engine's key-value preference store, so the facade has one place that
// knows the store's interface. A value stored under another type reads as absent.
class PrefsStore {
public:
    PrefsStore() = delete;

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static std::optional<int> GetInt(const std::string& key);
    static std::optional<float> GetFloat(const std::string& key);
    static std::optional<std::string> GetString(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
};

}  // namespace mx
