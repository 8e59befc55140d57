#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx::standin {

// The currency shop popup until the shop exists: shown with a tab, it activates exactly that tab's page
// (page i is tab i + 1) and remembers the tab. Template "PopupType.InapsAndCurrencyShop".
class StandinInappShop : public BasePopup, public IPopup<int> {
public:
    StandinInappShop() = default;
    StandinInappShop(const StandinInappShop&) = default;

    void Show(const int& tab) override;

    int shownTab = 0;
    int shows = 0;
    std::vector<engine::Ref<engine::GameObject>> _tabs;
};

// Opens the stand-in shop with reuse.
class StandinCurrencyShop : public ICurrencyShopGate {
public:
    void OpenCurrencyShop(int tab) override;
    // Registers the shop's template when nothing has.
    static void RegisterTemplate();
};

}  // namespace mx::standin
