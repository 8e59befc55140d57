/*
 * Keeps unsent posts as a JSON array of id, user and body under one preferences key per store.
 * Each change loads the whole list, edits it and writes it back, so nothing is cached between
 * calls. NewId and SignedInUser supply the id and user that a caller puts into an entry before
 * Add. For lists what to send again, and Forget removes what was acknowledged.
 */
#include "src/account/PendingPosts.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/frame/AllServices.h"
#include "src/frame/ApplicationQuitWatch.h"
#include "src/frame/PrefsHelper.h"

namespace mx {
namespace {

// Shared by every kind of kept post (the trophy results came first and named them).
constexpr const char* kDeviceKey = "PendingTrophyResultsDevice";
constexpr const char* kNextKey = "PendingTrophyResultsNext";

}  // namespace

// The result is the 16 hex digits of the device, a dash and the counter, so a stored counter of 7
// gives an id ending in "-7" and leaves 8 in the preferences.
std::string PendingPosts::NewId() {
    std::string device = PrefsHelper::GetString(kDeviceKey);
    if (device.empty()) {
        std::random_device random;
        const std::uint64_t value = (static_cast<std::uint64_t>(random()) << 32) ^ random();
        static const char* const digits = "0123456789abcdef";
        // Writes the lowest four bits first: a value of 0x2f becomes "f2" followed by fourteen
        // zeros. Only the fixed length matters, not the digit order.
        for (int i = 0; i < 16; ++i) device += digits[(value >> (i * 4)) & 15u];
        PrefsHelper::SetString(kDeviceKey, device);
    }
    const std::string stored = PrefsHelper::GetString(kNextKey, "0");
    std::uint64_t next = 0;
    // Reads the leading digits and stops at the first other character: "12x" counts as 12, and
    // text without leading digits as 0.
    for (char c : stored) {
        if (c < '0' || c > '9') break;
        next = next * 10 + static_cast<std::uint64_t>(c - '0');
    }
    PrefsHelper::SetString(kNextKey, std::to_string(next + 1));
    return device + "-" + std::to_string(next);
}

std::string PendingPosts::SignedInUser() {
    // Tested first, so that the service container is not asked while the application shuts down.
    if (ApplicationQuitWatch::IsQuitting()) return {};
    const IUserIdSource* user = AllServices::Container().Single<IUserIdSource>();
    if (user == nullptr) return {};
    const auto id = user->UserId();
    return id ? std::to_string(*id) : std::string();
}

std::vector<PendingPosts::Entry> PendingPosts::Load() const {
    std::vector<Entry> entries;
    const std::string text = PrefsHelper::GetString(_storeKey);
    if (text.empty()) return entries;
    // With exceptions turned off, broken text gives a discarded value, which is not an array and
    // so takes the error path below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        engine::Debug::LogError(_storeKey + ": the stored list is not readable; it is dropped");
        return entries;
    }
    for (const auto& item : list) {
        // An entry without a text id or body is skipped, and it disappears from the preferences
        // with the next Store.
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string() || !item.contains("body") ||
            !item["body"].is_string())
            continue;
        entries.push_back(
            {item["id"].get<std::string>(), item.value("user", std::string()), item["body"].get<std::string>()});
    }
    return entries;
}

void PendingPosts::Store(const std::vector<Entry>& entries) const {
    nlohmann::json list = nlohmann::json::array();
    // Three pairs that each start with a string become one JSON object, not a nested array.
    for (const Entry& entry : entries) list.push_back({{"id", entry.id}, {"user", entry.user}, {"body", entry.body}});
    PrefsHelper::SetString(_storeKey, list.dump());
}

void PendingPosts::Add(Entry entry) const {
    std::vector<Entry> entries = Load();
    entries.push_back(std::move(entry));
    if (entries.size() > kMaxKept) {
        engine::Debug::LogWarning(_storeKey + ": more than " + std::to_string(kMaxKept) +
                                  " wait for the service; the oldest is dropped");
        // Cuts from the front, where the oldest are: with 201 entries and a limit of 200, exactly
        // the first is erased.
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kMaxKept));
    }
    Store(entries);
}

std::vector<PendingPosts::Entry> PendingPosts::For(const std::string& user) const {
    std::vector<Entry> out;
    // Moving out of the entries is fine because Load returns a fresh list; the stored text stays
    // until Forget.
    for (Entry& entry : Load())
        if (entry.user == user) out.push_back(std::move(entry));
    return out;
}

void PendingPosts::Forget(const std::vector<std::string>& ids) const {
    if (ids.empty()) return;
    std::vector<Entry> entries = Load();
    const auto before = entries.size();
    std::erase_if(entries,
                  [&ids](const Entry& entry) { return std::find(ids.begin(), ids.end(), entry.id) != ids.end(); });
    // Ids that match nothing cause no write.
    if (entries.size() != before) Store(entries);
}

}  // namespace mx
