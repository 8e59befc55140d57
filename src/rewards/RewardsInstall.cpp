/*
 * Assembles the rewards' objects in code: the spin wheel and ad parts for a track, the lootbox,
 * trick shop and free coins parts for the menu, and the reader that fills sponsor places from
 * template data. The builders create each object, add its components and then store references to
 * the children in the controlling component, which finds its parts through those fields. Screens
 * and panels are left inactive, and nothing here shows them.
 */
#include "src/rewards/RewardsInstall.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "src/account/currency/CurrencyController.h"
#include "src/rewards/InstallParts.h"
#include "src/rewards/ads/AdsManager.h"
#include "src/rewards/ads/FreeCoins.h"
#include "src/rewards/ads/VantraAdsButton.h"
#include "src/rewards/ads/VantraAdsTimer.h"
#include "src/rewards/inlevel/AnzuAdManager.h"
#include "src/rewards/inlevel/AnzuAppData.h"
#include "src/rewards/inlevel/AnzuChannelChanger.h"
#include "src/rewards/inlevel/InLevelAdsInstall.h"
#include "src/rewards/lootbox/LootboxManager.h"
#include "src/rewards/opening/Loot_Box_FX.h"
#include "src/rewards/opening/OpenLootboxPanel.h"
#include "src/rewards/sponsors/SponsorPlace.h"
#include "src/rewards/sponsors/SponsorshipPlaces.h"
#include "src/rewards/trickshop/TrickShopInstall.h"
#include "src/rewards/wheel/SetupSpinManager.h"
#include "src/rewards/wheel/SpinPrizeTable.h"
#include "src/rewards/wheel/SpinWheelManager.h"

namespace mx {

namespace {
// Short local names for the shared helpers, so the builders below read as a plain object tree.
constexpr auto Child = &InstallParts::Child;
constexpr auto LabelledButton = &InstallParts::LabelledButton;
// An enumeration field read as its integer; one outside 0..last keeps the current value, with an error.
template <class E>
E Enumerated(const nlohmann::json& f, const char* key, E current, int last) {
    // The current value is passed as the default, so a missing key leaves the field as it was.
    // With last 2, the values 0 to 2 are taken, while -1 or 3 is logged and refused. The
    // enumeration must run without gaps from 0 for this check to hold.
    const int value = engine::TemplateFields::Int(f, key, static_cast<int>(current));
    if (value >= 0 && value <= last) return static_cast<E>(value);
    engine::Debug::LogError(std::string("SponsorPlace: ") + key + " " + std::to_string(value) + " is out of range; " +
                            std::to_string(static_cast<int>(current)) + " is kept");
    return current;
}
}  // namespace

// Builds the wheel screen with its prizes, sectors and entry buttons, after the managers it stands
// beside. Each call creates a new screen, timer and ad settings object; only the currency
// controller is first looked for in the scene.
void RewardsInstall::BuildTrackScene() {
    AdsManager::Instance();
    // The wheel's prizes go into the currency accounts: the track scene carries them when nothing else
    // placed them.
    if (engine::Object::FindObjectOfType<CurrencyController>() == nullptr) {
        engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    }
    engine::GameObject::Create("AdsTimer")->AddComponent<VantraAdsTimer>();
    // The second in-level ad network's place: its application-wide manager and the scene's keys and
    // channels, settings only (the network is not integrated, so nothing calls it).
    AnzuAdManager::Instance();
    engine::GameObject* anzu = engine::GameObject::Create("AnzuAds");
    anzu->AddComponent<AnzuAppData>();
    anzu->AddComponent<AnzuChannelChanger>();
    // The in-level ad network's factory, before the track's props bring their placements.
    InLevelAdsInstall::BuildTrackScene();

    engine::GameObject* screen = Child("SpinWheelScreen", nullptr);
    // The screen is inactive from its creation, so it does not appear half built.
    screen->SetActive(false);
    auto* wheel = screen->AddComponent<SpinWheelManager>();
    // Without a shipped table the wheel keeps the pools and speeds it was constructed with.
    if (auto table = SpinPrizeTable::LoadShipped()) {
        // Converts records to items in table order, duplicates included. An empty list gives an
        // empty pool, which still replaces the wheel's own.
        auto pool = [](const std::vector<SpinPrizeRecord>& records) {
            std::vector<SpinItem> items;
            for (const SpinPrizeRecord& r : records) items.push_back(r.ToItem());
            return items;
        };
        wheel->allPossibleItemsRefill = pool(table->Refill);
        wheel->allPossibleItemsGems = pool(table->Gems);
        wheel->allPossibleItemsCoins = pool(table->Coins);
        wheel->allPossibleItemsMed = pool(table->Med);
        wheel->allPossibleItemsHigh = pool(table->High);
        wheel->spinRounds = table->spinRounds;
        wheel->SpinSpeed = table->SpinSpeed;
        wheel->MinSpinSpeed = table->MinSpinSpeed;
    }
    engine::GameObject* disc = Child("Wheel", screen->transform());
    wheel->wheel = disc->transform();
    // A sector's place in SpinSectors equals the number in its name, from Sector0 to Sector6. The
    // sectors hang under the disc, so turning the disc carries their images, texts and icons with
    // it.
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* sector = Child("Sector" + std::to_string(i), disc->transform());
        SpinWheelManager::SpinSector s;
        s.SectorColorizableImage = sector->AddComponent<engine::Image>();
        s.SectorText = Child("Text", sector->transform())->AddComponent<engine::SdfText>();
        s.SectorIcon = Child("Icon", sector->transform())->AddComponent<engine::Image>();
        wheel->SpinSectors.push_back(s);
    }
    auto* setup = screen->AddComponent<SetupSpinManager>();
    setup->Wheel = wheel;
    // The setup component keeps these two entries as objects rather than buttons; no click action
    // is bound to them here.
    setup->NoAdEntryButton = LabelledButton("SpinEntryFree", screen->transform(), "SPIN")->gameObject();
    setup->WatchAdEntryButton = LabelledButton("SpinEntryAd", screen->transform(), "WATCH AD TO SPIN")->gameObject();
    setup->Placeholder = Child("SpinPlaceholder", screen->transform());
    setup->Placeholder.Get()->SetActive(false);
    // The registry the track's sponsor surfaces join when they start; kept across track loads.
    SponsorshipPlaces::Instance();
    engine::Button* free = LabelledButton("FreeSpin", screen->transform(), "FREE SPIN");
    // The listeners capture a checked reference instead of the raw pointer, so a click after the
    // wheel is destroyed does nothing.
    engine::Ref<SpinWheelManager> heldWheel(wheel);
    free->onClick.Add([heldWheel] {
        if (SpinWheelManager* w = heldWheel.Get()) w->OnSpinButtonClick();
    });
    setup->FreeSpinButton = free;
    engine::Button* adSpin = LabelledButton("AdSpin", screen->transform(), "SPIN");
    // The ad component sits on the same object as the button, so hiding that object below takes
    // both away.
    auto* ad = adSpin->gameObject()->AddComponent<VantraAdsButton>();
    // A finished ad pays its pack and turns the wheel.
    ad->ShowFinished.Add([heldWheel](int) {
        if (SpinWheelManager* w = heldWheel.Get()) w->OnSpinButtonClick();
    });
    setup->AdSpinButton = adSpin;
    setup->AdButton = ad;
    // The ad spin starts hidden, leaving the free spin as the one visible of the two when the
    // screen opens.
    adSpin->gameObject()->SetActive(false);
}

// Teaches the component registry to fill a SponsorPlace from template JSON. The type name and the
// field keys are the contract with the template data: renaming a member here is harmless, but
// changing a string breaks the match with the stored fields.
void RewardsInstall::RegisterComponentTypes() {
    engine::ComponentRegistry::Register<SponsorPlace>(
        "SponsorPlace", [](SponsorPlace& c, const nlohmann::json& f, engine::TemplateReadContext& ctx) {
            using engine::TemplateFields;
            TemplateFields::ReadRef(f, "_sizeBox", ctx, c._sizeBox);
            TemplateFields::ReadTransform(f, "_sizable", ctx, c._sizable);
            TemplateFields::ReadRef(f, "_logo", ctx, c._logo);
            TemplateFields::ReadRef(f, "_back", ctx, c._back);
            // The last enumerator of each type is the upper limit of the check. A value added
            // after FinishGate or Z would be refused until the limit here is moved along with it.
            c._group = Enumerated(f, "_group", c._group, static_cast<int>(SponsorGroup::FinishGate));
            c._widthAxis = Enumerated(f, "_widthAxis", c._widthAxis, static_cast<int>(SponsorPlace::Axis::Z));
            c._heightAxis = Enumerated(f, "_heightAxis", c._heightAxis, static_cast<int>(SponsorPlace::Axis::Z));
            c.IsNotDebug = TemplateFields::Bool(f, "IsNotDebug", c.IsNotDebug);
        });
}

// Builds the lootbox row, the opening panel with one effect per lootbox type, and the shop and
// free coins entries, all under one root except for the effects. The manager receives the item
// template, the panel and the effects through its fields.
void RewardsInstall::BuildMenu() {
    AdsManager::Instance();
    engine::GameObject* root = Child("Lootboxes", nullptr);
    auto* manager = root->AddComponent<LootboxManager>();
    engine::GameObject* row = Child("Row", root->transform());
    engine::GameObject* item = Child("LootboxItem", row->transform());
    // The view, the background image and the button share the item object, while the parts that
    // switch with the lootbox's state are separate children.
    auto* view = item->AddComponent<LootboxIconsViewItem>();
    view->BgIcon = item->AddComponent<engine::Image>();
    view->FillTimerIcon = Child("Fill", item->transform())->AddComponent<engine::Image>();
    view->TapToOpenTopText = Child("TapToOpen", item->transform());
    view->OpenPseudoButton = Child("Open", item->transform());
    view->TimerView = Child("Timer", item->transform());
    // The countdown text lies inside the timer view, so hiding the view hides the text too.
    view->TimerText = Child("TimerText", view->TimerView.Get()->transform())->AddComponent<engine::SdfText>();
    view->ItemButton = item->AddComponent<engine::Button>();
    // Only a template for the manager, so it is kept inactive and does not show as a lootbox
    // itself.
    item->SetActive(false);
    manager->ItemTemplate = view;

    engine::GameObject* panelObject = Child("OpenLootboxPanel", root->transform());
    auto* panel = panelObject->AddComponent<OpenLootboxPanel>();
    panel->TapButton = LabelledButton("Tap", panelObject->transform(), "TAP");
    panel->CollectButton = LabelledButton("Collect", panelObject->transform(), "COLLECT");
    panel->ClosePanelButton = LabelledButton("Close", panelObject->transform(), "X");
    manager->OpenLootboxPanel = panel;
    // Each type gets its own effect and its own reveal view, while the panel and its three buttons
    // are shared by all of them.
    for (LootboxType type : {LootboxType::Bronze, LootboxType::Silver, LootboxType::Gold}) {
        // The effect is a root object and its reveal lies under the panel, so neither follows the
        // other's visibility; that is why both are switched off separately below.
        engine::GameObject* fxObject = engine::GameObject::Create("LootboxFx" + std::to_string(static_cast<int>(type)));
        auto* fx = fxObject->AddComponent<Loot_Box_FX>();
        fx->lootBoxFX = engine::GameObject::Create("Fx");
        fx->godRays = engine::GameObject::Create("GodRays");
        fx->buildupGlow = engine::GameObject::Create("Glow");
        for (auto* part : {fx->lootBoxFX.Get(), fx->godRays.Get(), fx->buildupGlow.Get()}) {
            part->transform()->SetParent(fxObject->transform(), false);
        }
        engine::GameObject* reveal = Child("Reveal", panelObject->transform());
        // These fields tie the effect to its reveal across the two object trees; the texts are
        // children of the reveal and vanish with it.
        fx->ContentRootObject = reveal->transform();
        fx->ContentViewImage = reveal->AddComponent<engine::Image>();
        fx->ContentTypeText = Child("Type", reveal->transform())->AddComponent<engine::SdfText>();
        fx->ContentAmountText = Child("Amount", reveal->transform())->AddComponent<engine::SdfText>();
        reveal->SetActive(false);
        // Bronze, silver and gold all receive this same pair of content sources.
        fx->ContentSources = {{LootboxContentType::Coins, {}, 1000}, {LootboxContentType::Gems, {}, 50}};
        fxObject->SetActive(false);
        // The type is stored beside the effect, so a view can be matched by type instead of by its
        // position in the list.
        manager->LottboxesFXViews.push_back({type, fx});
    }
    // Hides the panel together with its buttons and the three reveals built under it.
    panelObject->SetActive(false);

    // The trick shop: its tiers and air tricks, and the scrub, whip and 360 tabs, built from the trick
    // catalogue when they start.
    TrickShopInstall::BuildMenu(root->transform());

    // Placed on the same root as the lootbox manager, so switching that root off takes the free
    // coins button away as well.
    auto* free = root->AddComponent<FreeCoins>();
    free->_freeCoinsButton = LabelledButton("FreeCoinsButton", root->transform(), "FREE COINS");
}

}  // namespace mx
