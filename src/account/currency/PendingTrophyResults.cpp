/*
 * Keeps race results that still wait for the service as one JSON list in the preference store,
 * each with an id and its user. Nothing is cached: Add and Forget load the whole list, change it
 * and write it back. A sender takes a user's results from For and passes the ids to Forget once
 * they are settled; until then they stay stored.
 */
#include "src/account/currency/PendingTrophyResults.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "src/account/PendingPosts.h"
#include "src/frame/PrefsHelper.h"

namespace mx {
namespace {

// A service that stays away for a long time must not grow the store without end: the oldest go first.
constexpr std::size_t kMaxKept = 200;

}  // namespace

std::vector<PendingTrophyResults::Entry> PendingTrophyResults::Load() {
    std::vector<Entry> entries;
    const std::string text = PrefsHelper::GetString(kStoreKey);
    if (text.empty()) return entries;
    // With exceptions turned off, broken text gives a discarded value, which is not an array and
    // so ends in the branch below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        engine::Debug::LogError("Pending trophy results: the stored list is not readable; it is dropped");
        // The unreadable text itself stays in the store until the next Add writes a new list over
        // it.
        return entries;
    }
    for (const auto& item : list) {
        // An entry without a text id is skipped, since Forget could not single it out. Other
        // absent fields get defaults, and an absent result counts as lost.
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) continue;
        Entry entry;
        entry.result.id = item["id"].get<std::string>();
        entry.result.division = item.value("division", 0);
        entry.result.mode = item.value("mode", 0);
        entry.result.result = item.value("result", std::string(UpdateTrophies::kLose));
        entry.user = item.value("user", std::string());
        entries.push_back(std::move(entry));
    }
    return entries;
}

void PendingTrophyResults::Store(const std::vector<Entry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : entries) {
        nlohmann::json item = {{"id", entry.result.id.value_or("")},
                               {"division", entry.result.division},
                               {"mode", entry.result.mode},
                               {"result", entry.result.result},
                               {"user", entry.user}};
        list.push_back(std::move(item));
    }
    PrefsHelper::SetString(kStoreKey, list.dump());
}

void PendingTrophyResults::Add(UpdateTrophies result, const std::string& user) {
    std::vector<Entry> entries = Load();
    // Replaces any id the caller has set, so that Forget can find this entry later.
    result.id = PendingPosts::NewId();
    entries.push_back({std::move(result), user});
    if (entries.size() > kMaxKept) {
        engine::Debug::LogWarning("Pending trophy results: more than " + std::to_string(kMaxKept) +
                                  " wait for the service; the oldest is dropped");
        // New entries go to the end, so the front is the oldest: with 201 entries exactly the
        // first is removed. The limit covers all users together.
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kMaxKept));
    }
    Store(entries);
}

std::vector<UpdateTrophies> PendingTrophyResults::For(const std::string& user) {
    std::vector<UpdateTrophies> out;
    for (const Entry& entry : Load())
        if (entry.user == user) out.push_back(entry.result);
    return out;
}

void PendingTrophyResults::Forget(const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    std::vector<Entry> entries = Load();
    const auto before = entries.size();
    std::erase_if(entries, [&ids](const Entry& entry) {
        return std::find(ids.begin(), ids.end(), entry.result.id.value_or("")) != ids.end();
    });
    // The list is written only when an id matched, so unknown ids cost no store.
    if (entries.size() != before) Store(entries);
}

}  // namespace mx
