/*
 * Answers questions about one style and carries out its purchase. A purchase passes the ownership
 * and ghost checks, then the currency account, and only then reaches the marking step that flags
 * the palettes and stores the bought key. Price and bought state are read from palette 0, while
 * the bought flag is written to the whole palette list, so the palettes agree on it.
 */
#include "src/customization/model/CustomizableStyle.h"

#include "engine/core/Debug.h"
#include "src/account/currency/CurrencyController.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/model/ICustomizationOwner.h"

namespace mx {

CustomizableStyle::CustomizableStyle(std::string styleName, std::shared_ptr<engine::Sprite> stylePreview,
                                     std::vector<std::shared_ptr<CustomizableEndPoint>> palettes)
    : _styleName(std::move(styleName)), _stylePreview(std::move(stylePreview)), _palettes(std::move(palettes)) {}

CustomizableEndPoint* CustomizableStyle::GetPalette(int index) const {
    if (index < 0 || index >= PalettesLength()) return nullptr;
    return _palettes[static_cast<std::size_t>(index)].get();
}

bool CustomizableStyle::Ghost() const {
    const ICustomizationOwner* controller = Controller();
    return controller != nullptr && controller->IsGhost();
}

bool CustomizableStyle::Purchase(bool isFree) {
    if (IsBought() || Ghost()) return false;
    if (!isFree) {
        CurrencyController* currencies = CurrencyController::Instance();
        if (currencies == nullptr) return false;
        Currency& account = CostCategory() == 1 ? currencies->Gems : currencies->Coins;
        // The account raises its own shortage event.
        if (!account.Decrease(Cost())) return false;
    }
    // Reached only when the style is free or the account has paid, so a refused payment leaves no
    // bought mark.
    SetBought(false);
    return true;
}

void CustomizableStyle::SetBought(bool saveOnServer) {
    // The flags change before the ghost check, so a ghost's style counts as bought in memory while
    // nothing is stored.
    for (const auto& palette : _palettes) palette->StyleBought = 1;
    if (Ghost()) return;
    const std::string key = GetBoughtKey();
    CustomizationPrefs::SetItemBought(key, saveOnServer, false);
    engine::Debug::Log("Bought: " + key);
}

std::vector<int> CustomizableStyle::FindAllPaletteIndex(
    const std::function<bool(const CustomizableEndPoint&)>& predicate) const {
    // Holds ascending positions that GetPalette accepts, and stays empty when nothing matches.
    std::vector<int> result;
    for (int i = 0; i < PalettesLength(); ++i)
        if (predicate(*_palettes[static_cast<std::size_t>(i)])) result.push_back(i);
    return result;
}

}  // namespace mx
