#include "src/frame/PrefsHelper.h"

#include <cstdint>
#include <string>

#include "src/frame/Helper.h"
#include "engine/storage/PlayerPrefs.h"

namespace mx {

namespace {

// Heterogeneous lookup, so string_view keys need no copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using CustomTable = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

CustomTable& Custom() {
    static CustomTable table;
    return table;
}

using Store = engine::storage::PlayerPrefs;

}  // namespace

bool PrefsHelper::CustomHas(std::string_view key) {
    return CustomFind(key) != nullptr;
}

const std::string* PrefsHelper::CustomFind(std::string_view key) {
    const auto& table = Custom();
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

bool PrefsHelper::HasKey(std::string_view key) {
    return Store::HasKey(key);
}

bool PrefsHelper::HasAllKey(Keys keys) {
    for (const auto& key : keys) {
        if (!HasKey(key)) return false;
    }
    return true;
}

bool PrefsHelper::HasAllKey(bool isCustom, Keys keys) {
    for (const auto& key : keys) {
        if (!HasKey(key, isCustom)) return false;
    }
    return true;
}

void PrefsHelper::DeleteKey(std::string_view key) {
    Store::DeleteKey(key);
}

int PrefsHelper::GetInt(std::string_view key, int defaultValue) {
    return Store::GetInt(key, defaultValue);
}

int PrefsHelper::GetInt(std::string_view key, int defaultValue, bool isCustom) {
    if (!isCustom) return GetInt(key, defaultValue);
    // A text that is no number reads 0 from the parser: the default is only for a missing key.
    const std::string* text = CustomFind(key);
    return text ? Helper::ExtIntParse(std::string_view(*text)) : defaultValue;
}

void PrefsHelper::SetInt(std::string_view key, int value) {
    Store::SetInt(key, value);
}

int PrefsHelper::PlusInt(std::string_view key, int value) {
    // Wraps like 32-bit int arithmetic instead of overflowing.
    const auto sum = static_cast<std::uint32_t>(Store::GetInt(key, 0)) + static_cast<std::uint32_t>(value);
    Store::SetInt(key, static_cast<int>(sum));
    return Store::GetInt(key, 0);
}

float PrefsHelper::GetFloat(std::string_view key, float defaultValue) {
    return Store::GetFloat(key, defaultValue);
}

float PrefsHelper::GetFloat(std::string_view key, float defaultValue, bool isCustom) {
    if (!isCustom) return GetFloat(key, defaultValue);
    const std::string* text = CustomFind(key);
    return text ? Helper::ExtParse(std::string_view(*text)) : defaultValue;
}

void PrefsHelper::SetFloat(std::string_view key, float value) {
    Store::SetFloat(key, value);
}

std::string PrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
    return Store::GetString(key, defaultValue);
}

std::string PrefsHelper::GetString(std::string_view key, std::string_view defaultValue, bool isCustom) {
    if (!isCustom) return GetString(key, defaultValue);
    const std::string* text = CustomFind(key);
    return text ? *text : std::string(defaultValue);
}

void PrefsHelper::SetString(std::string_view key, std::string_view value) {
    Store::SetString(key, value);
}

void PrefsHelper::SetCustom(const std::unordered_map<std::string, std::string>& custom) {
    Custom() = CustomTable(custom.begin(), custom.end());
}

void PrefsHelper::SetCustom(const std::map<std::string, std::string>& custom) {
    Custom() = CustomTable(custom.begin(), custom.end());
}

void PrefsHelper::ClearCustom() {
    Custom().clear();
}

}  // namespace mx
