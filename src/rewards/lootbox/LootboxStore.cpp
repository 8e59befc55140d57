/*
 * Keeps the lootbox list as one text in the preferences, with no cached copy: Add and Update each
 * read the whole list, change it and write it back. Read gives an empty list for absent or empty
 * text but nothing for text that fails to decode, so callers can tell the two apart.
 */
#include "src/rewards/lootbox/LootboxStore.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"

namespace mx {

std::optional<std::vector<LootboxData>> LootboxStore::Read() {
    if (!PrefsHelper::HasKey(Key)) return std::vector<LootboxData>{};
    const std::string text = PrefsHelper::GetString(Key);
    if (text.empty()) return std::vector<LootboxData>{};
    return QuorExt::FromJson<std::vector<LootboxData>>(text);
}

std::vector<LootboxData> LootboxStore::ReadForWrite() {
    if (auto boxes = Read()) return std::move(*boxes);
    const std::string text = PrefsHelper::GetString(Key);
    std::string aside = UnreadableKey;
    // The search stops at a free key or at one that already holds this very text, so repeated
    // failures do not pile up copies. If the plain key holds another text, the next one tried ends
    // in "_2".
    for (int n = 2; PrefsHelper::HasKey(aside) && PrefsHelper::GetString(aside) != text; ++n) {
        aside = std::string(UnreadableKey) + "_" + std::to_string(n);
    }
    PrefsHelper::SetString(aside, text);
    engine::Debug::LogError(std::string("Lootboxes: the stored list cannot be read; its text is kept under \"") +
                            aside + "\" and a new list is started");
    return {};
}

void LootboxStore::Write(const std::vector<LootboxData>& boxes) {
    PrefsHelper::SetString(Key, QuorExt::ToJson(boxes));
}

LootboxData LootboxStore::Add(LootboxData box) {
    box.UniqueId = NewGuid();
    std::vector<LootboxData> boxes = ReadForWrite();
    boxes.push_back(box);
    Write(boxes);
    return box;
}

void LootboxStore::Update(const LootboxData& box) {
    std::vector<LootboxData> boxes = ReadForWrite();
    bool matched = false;
    for (LootboxData& stored : boxes) {
        if (stored.UniqueId == box.UniqueId) {
            stored = box;
            matched = true;
        }
    }
    if (!matched) boxes.push_back(box);
    // This runs after the replacement, so a box whose last content was just opened leaves the list
    // here.
    std::erase_if(boxes, [](const LootboxData& b) { return b.AllOpened(); });
    Write(boxes);
}

std::string LootboxStore::NewGuid() {
    static const char* const digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // The index counts digits, not characters, so the dashes already added do not shift the
        // groups.
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += digits[engine::Random::Range(0, 16)];
    }
    return id;
}

}  // namespace mx
