/*
 * Reads the wheel's prize pools and turning settings from the JSON content resource and converts
 * its records into the items the wheel works with.
 */
#include "src/rewards/wheel/SpinPrizeTable.h"

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "src/content/ExtConverter.h"
#include "src/frame/QuorExt.h"

namespace mx {

// Copies the fields one by one and parses the colour text. The icon, ResultText and ItemDegree are
// not in the record and keep their defaults, so the icon has to be set elsewhere; the wheel's
// SetupItem fills the other two.
SpinItem SpinPrizeRecord::ToItem() const {
    SpinItem item;
    item.itemType = itemType;
    item.ItemEntity = ItemEntity;
    item.LootboxType = LootboxType;
    item.LootboxContent = LootboxContent;
    item.LootboxSecondsToOpen = LootboxSecondsToOpen;
    item.amount = amount;
    item.chance = chance;
    item.color = ExtConverter::StringToColor(color);
    item.random = random;
    item.randomMin = randomMin;
    item.randomMax = randomMax;
    item.multipleOf = multipleOf;
    return item;
}

// A missing asset and unreadable text are logged differently, but the caller gets an empty result
// for both.
std::optional<SpinPrizeTable> SpinPrizeTable::LoadShipped() {
    const auto text = engine::Resources::Load<engine::TextAsset>(Asset);
    if (!text) {
        engine::Debug::LogError(std::string("Spin wheel: no prize table at \"") + Asset + "\"");
        return std::nullopt;
    }
    auto table = QuorExt::FromJson<SpinPrizeTable>(text->text());
    if (!table) engine::Debug::LogError(std::string("Spin wheel: the prize table \"") + Asset + "\" cannot be read");
    return table;
}

}  // namespace mx
