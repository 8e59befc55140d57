#include "src/frame/PrefsHelper.h"

#include <cstdint>
#include <string>

#include "src/frame/Helper.h"
#include "src/frame/PrefsStore.h"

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

std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

bool PrefsHelper::CustomHas(std::string_view key) { return CustomFind(key) != nullptr; }

const std::string* PrefsHelper::CustomFind(std::string_view key) {
    const auto& table = Custom();
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

bool PrefsHelper::HasKey(std::string_view key) { return PrefsStore::HasKey(Key(key)); }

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

void PrefsHelper::DeleteKey(std::string_view key) { PrefsStore::DeleteKey(Key(key)); }

int PrefsHelper::GetInt(std::string_view key, int defaultValue) {
    return PrefsStore::GetInt(Key(key)).value_or(defaultValue);
}

int PrefsHelper::GetInt(std::string_view key, int defaultValue, bool isCustom) {
    if (!isCustom) return GetInt(key, defaultValue);
    // A text that is no number reads 0 from the parser: the default is only for a missing key.
    const std::string* text = CustomFind(key);
    return text ? Helper::ExtIntParse(std::string_view(*text)) : defaultValue;
}

void PrefsHelper::SetInt(std::string_view key, int value) { PrefsStore::SetInt(Key(key), value); }

int PrefsHelper::PlusInt(std::string_view key, int value) {
    const std::string k = Key(key);
    // Wraps like 32-bit int arithmetic instead of overflowing.
    const auto sum = static_cast<std::uint32_t>(PrefsStore::GetInt(k).value_or(0)) + static_cast<std::uint32_t>(value);
    PrefsStore::SetInt(k, static_cast<int>(sum));
    return PrefsStore::GetInt(k).value_or(0);
}

float PrefsHelper::GetFloat(std::string_view key, float defaultValue) {
    return PrefsStore::GetFloat(Key(key)).value_or(defaultValue);
}

float PrefsHelper::GetFloat(std::string_view key, float defaultValue, bool isCustom) {
    if (!isCustom) return GetFloat(key, defaultValue);
    const std::string* text = CustomFind(key);
    return text ? Helper::ExtParse(std::string_view(*text)) : defaultValue;
}

void PrefsHelper::SetFloat(std::string_view key, float value) { PrefsStore::SetFloat(Key(key), value); }

std::string PrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = PrefsStore::GetString(Key(key));
    return value ? std::move(*value) : std::string(defaultValue);
}

std::string PrefsHelper::GetString(std::string_view key, std::string_view defaultValue, bool isCustom) {
    if (!isCustom) return GetString(key, defaultValue);
    const std::string* text = CustomFind(key);
    return text ? *text : std::string(defaultValue);
}

void PrefsHelper::SetString(std::string_view key, std::string_view value) {
    PrefsStore::SetString(Key(key), std::string(value));
}

void PrefsHelper::SetCustom(const std::unordered_map<std::string, std::string>& custom) {
    Custom() = CustomTable(custom.begin(), custom.end());
}

void PrefsHelper::SetCustom(const std::map<std::string, std::string>& custom) {
    Custom() = CustomTable(custom.begin(), custom.end());
}

void PrefsHelper::ClearCustom() { Custom().clear(); }

}  // namespace mx
