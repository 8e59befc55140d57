/*
 * Turns the text of the panel's fields into a test lootbox and hands it to the store. Start ties
 * AddLootbox to the tool's button and OnDestroy unties it. A click reads the fields afresh, logs
 * the result and then looks for the store; with too few fields or no store it ends in a log line
 * and adds nothing.
 */
#include "src/frame/dev/DevPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "src/frame/AllServices.h"
#include "src/frame/QuorExt.h"
#include "src/frame/dev/IDevLootboxes.h"

namespace mx {

namespace {

// The index must lie within InputFields; ReadLootbox checks the size before its first call. An
// empty reference reads as 0.
int Field(const DevPanelItem& item, std::size_t index) {
    const engine::InputField* field = item.InputFields[index].Get();
    return field != nullptr ? QuorExt::toInt(field->text(), false) : 0;
}

}  // namespace

void DevPanel::Start() {
    if (engine::Button* button = AddLootboxItem.InvokeButton.Get()) button->onClick.Add(this, &DevPanel::AddLootbox);
}

void DevPanel::OnDestroy() {
    // Without this, a button that outlives the panel would keep a listener on a destroyed object.
    if (engine::Button* button = AddLootboxItem.InvokeButton.Get()) button->onClick.Remove(this, &DevPanel::AddLootbox);
}

std::optional<DevLootbox> DevPanel::ReadLootbox() const {
    if (AddLootboxItem.InputFields.size() < FieldsNeeded) {
        engine::Debug::LogError("Developer panel: the lootbox tool has " +
                                std::to_string(AddLootboxItem.InputFields.size()) + " fields of the " +
                                std::to_string(FieldsNeeded) + " it needs");
        return std::nullopt;
    }
    DevLootbox lootbox;
    lootbox.CurrenType = Field(AddLootboxItem, 0);
    lootbox.SecondsToOpen = Field(AddLootboxItem, 1);
    // A count of 0 or less gives no contents, and 250 is cut to 100.
    for (int i = 0; i < std::min(Field(AddLootboxItem, 2), MaxContents); ++i) {
        DevLootbox::Content content;
        if (i == 0) {
            content.LootboxContentType = Field(AddLootboxItem, 3);
            content.Amount = Field(AddLootboxItem, 4);
        } else {
            // The upper bound is excluded, so the type is 1 or 2.
            content.LootboxContentType = engine::Random::Range(1, 3);
            content.Amount = engine::Random::Range(50, 1000);
        }
        lootbox.LootboxContent.push_back(content);
    }
    return lootbox;
}

void DevPanel::AddLootbox() {
    std::optional<DevLootbox> lootbox = ReadLootbox();
    if (!lootbox) return;
    // The panel can mint any lootbox: each use leaves a line for the bug reports.
    engine::Debug::LogWarning("Developer panel used: lootbox type " + std::to_string(lootbox->CurrenType) + ", " +
                              std::to_string(lootbox->SecondsToOpen) + " s to open, " +
                              std::to_string(lootbox->LootboxContent.size()) + " contents");
    // Looked up at each click, so a store registered after the panel started is still found.
    IDevLootboxes* lootboxes = AllServices::Container().Single<IDevLootboxes>();
    if (lootboxes == nullptr) {
        engine::Debug::LogWarning("Developer panel: no lootbox store; the lootbox is dropped");
        return;
    }
    lootboxes->AddNewLootbox(*lootbox, true);
}

}  // namespace mx
