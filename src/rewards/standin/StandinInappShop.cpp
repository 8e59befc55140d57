/*
 * Provides a simple currency shop popup with four pages. RegisterTemplate stores a builder under
 * the popup type's template name, OpenCurrencyShop asks the popup controller for the same type and
 * passes the tab along, and Show switches the pages.
 */
#include "src/rewards/standin/StandinInappShop.h"

#include <string>

#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/ui/PopupLayout.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/PopupInfo.h"

namespace mx::standin {

void StandinInappShop::Show(const int& tab) {
    shownTab = tab;
    ++shows;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        // Tabs count from 1 and pages from 0, so tab 2 shows page 1, "Gems". A tab outside 1 to 4
        // hides all four pages.
        if (engine::GameObject* page = _tabs[i].Get()) page->SetActive(static_cast<int>(i) + 1 == tab);
    }
    AnimateShow();
}

void StandinCurrencyShop::OpenCurrencyShop(int tab) {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<StandinInappShop>(popups->GetPopupByType(PopupType::InapsAndCurrencyShop), true), tab);
}

void StandinCurrencyShop::RegisterTemplate() {
    const std::string name = PopupDictioary::TemplateName(PopupType::InapsAndCurrencyShop);
    // A template already registered under this name wins, so a repeated call changes nothing.
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name] {
        engine::RectTransform* panel = nullptr;
        engine::RectTransform* root = PopupLayout::Root(name, panel);
        auto* shop = root->gameObject()->AddComponent<StandinInappShop>();
        // The order of the names fixes the tab numbers: Coins is 1, Gems 2, Fuel 3 and Energy 4.
        for (const char* page : {"Coins", "Gems", "Fuel", "Energy"}) {
            shop->_tabs.emplace_back(PopupLayout::Box(page, panel->transform(), {0, 0}, {700, 400})->gameObject());
        }
        engine::Button* close = PopupLayout::Button("CloseButton", panel->transform(), {0, -240}, "CLOSE");
        close->onClick.Add(shop, &StandinInappShop::Close);
        return root->gameObject();
    });
}

}  // namespace mx::standin
