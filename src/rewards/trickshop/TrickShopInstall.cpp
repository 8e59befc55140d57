/*
 * Builds the menu's trick shop as a tree of objects and connects its controllers. BuildMenu drives
 * it: it looks up the menu rider's animator, builds the tier and trick part, then adds a toggle
 * and a panel for each variant tab. Toggle order, the Tabs table and the animator layers depend on
 * one another and must be changed together. Without a rider or a readable catalogue the shop is
 * still built, with a null animator or with empty tabs.
 */
#include "src/rewards/trickshop/TrickShopInstall.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/customization/scene/MenuRiderModel.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/rewards/InstallParts.h"
#include "src/rewards/trickshop/ShopAnimationsTabToggles.h"
#include "src/rewards/trickshop/UIShopAdditionalAnimationsController.h"
#include "src/rewards/trickshop/UIShopTierController.h"
#include "src/rewards/trickshop/VisualTrickTipInShop.h"
#include "src/riding/animation/RiderAnimatorAsset.h"

namespace mx {

namespace {

constexpr const char* TricksAsset = "Tricks/TricksData";
// Where the rider template's clips are rooted, below its rider.
constexpr const char* RiderAnimatorRoot = "PhysicsHips/Ragdoll";
// The JSON asset from which TrickViewOffset reads the key of the same name.
constexpr const char* SpotsAsset = "Rewards/TrickShopSpots";

constexpr auto Child = &InstallParts::Child;
constexpr auto LabelledButton = &InstallParts::LabelledButton;

// A variant tab: its preference (which names its catalogue category), the preview's trigger and state,
// its animator layer (toggle index) and how its tip shows the preview.
struct VariantTab {
    const char* name;
    const char* parameter;
    int category;
    const char* trigger;
    const char* state;
    // Must equal the position of the tab's toggle in the toggle list. The "TRICKS" toggle takes 0,
    // so the first tab has 1.
    int layer;
    VisualTrickTipType tip;
};
// The row order is also the order of the toggles and of the lists from VariantNames. A row added
// at the end would need layer 4.
constexpr VariantTab Tabs[] = {
    {"Scrub", AllMXTricksManager::CurrentScrubKey, AllMXTricksManager::ScrubCategory, "DoScrub", "Scrub", 1,
     VisualTrickTipType::Slider},
    {"Whip", AllMXTricksManager::CurrentWhipKey, AllMXTricksManager::WhipCategory, "DoWhip", "Whip", 2,
     VisualTrickTipType::Slider},
    {"360", AllMXTricksManager::Current360Key, AllMXTricksManager::Rotate360Category, "Do360", "360", 3,
     VisualTrickTipType::Button},
};

// The shipped catalogue's variant names of each category, in catalogue order: the tabs' buttons. A
// catalogue that does not read leaves the tabs empty.
std::vector<std::vector<std::string>> VariantNames() {
    // One list for each tab exists from the start, so BuildMenu can index the result by tab even
    // after a failed read.
    std::vector<std::vector<std::string>> names(std::size(Tabs));
    const auto text = engine::Resources::Load<engine::TextAsset>(TricksAsset);
    if (!text) {
        engine::Debug::LogError(std::string("Trick shop: no trick catalogue at \"") + TricksAsset + "\"");
        return names;
    }
    const std::string& body = text->text();
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // which the next test catches.
    const nlohmann::json list = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        engine::Debug::LogError(std::string("Trick shop: the trick catalogue \"") + TricksAsset + "\" cannot be read");
        return names;
    }
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) continue;
        const auto category = entry.find("Category");
        const auto name = entry.find("Name");
        // An entry whose category is not an integer or whose name is not a string is skipped
        // without a message, and the rest still count.
        if (category == entry.end() || !category->is_number_integer() || name == entry.end() || !name->is_string())
            continue;
        for (std::size_t t = 0; t < std::size(Tabs); ++t) {
            // A category that matches no tab adds nothing. The position in the list is the
            // variant's order among entries of its own category, not its index in the whole
            // catalogue.
            if (category->get<int>() == Tabs[t].category) names[t].push_back(name->get<std::string>());
        }
    }
    return names;
}

// The menu rider previews the tricks: an animator with the shop's controller on the rider model's animator
// root. Null when the menu shows no rider (the shop then sells without previews).
engine::Animator* MenuRiderAnimator() {
    const MenuRiderModel* model = MenuRiderModel::Current();
    engine::Transform* rider = model != nullptr ? model->Rider.Get() : nullptr;
    // Each step passes a null on, so a missing model, a missing rider and a missing child all end
    // in the one message below.
    engine::Transform* root = rider != nullptr ? rider->Find(RiderAnimatorRoot) : nullptr;
    if (root == nullptr) {
        engine::Debug::Log("Trick shop: the menu shows no rider model; the tricks are sold without previews");
        return nullptr;
    }
    auto controller = RiderAnimatorAsset::Load(RiderAnimatorAsset::RiderMenu1975);
    // A controller that does not load also means no previews; the rider's object is left untouched
    // in that case.
    if (!controller) return nullptr;
    engine::Animator* animator = root->gameObject()->GetComponent<engine::Animator>();
    // An animator already on the root is reused, so building the menu again for the same rider
    // does not add a second one.
    if (animator == nullptr) animator = root->gameObject()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(std::move(controller));
    return animator;
}

// The trick view's spot as an offset from where the garage shows the rider; none (with an error) when the
// shipped setting cannot be read, and the rider then stays where it is.
engine::Vector3 TrickViewOffset() {
    const auto text = engine::Resources::Load<engine::TextAsset>(SpotsAsset);
    // A missing asset becomes a null JSON value, so it takes the same path to the error below as
    // broken text or a wrong shape.
    const nlohmann::json j = text ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
    const auto it = j.is_object() ? j.find("TrickViewOffset") : j.end();
    // Exactly three numbers are accepted: [1, 0, 2.5] gives the offset (1, 0, 2.5), while [1, 0]
    // falls through to the error.
    if (it != j.end() && it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
        (*it)[2].is_number()) {
        return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    }
    engine::Debug::LogError(std::string("Trick shop: no trick view spot in \"") + SpotsAsset +
                            "\"; the rider stays where the garage shows it");
    return engine::Vector3(0.0f);
}

// Adds the tier controller and fills its references. The animator may be null, and the rider's
// positions are set only when the menu has a rider model.
void BuildTierShop(engine::GameObject* shopObject, ShopAnimationsTabToggles* toggles, engine::Animator* animator) {
    auto* shop = shopObject->AddComponent<UIShopTierController>();
    engine::GameObject* tiers = Child("Tiers", shopObject->transform());
    engine::GameObject* tricks = Child("Tricks", shopObject->transform());
    // Each row gets one button with a lock child as its template. The pair carries the address of
    // the controller's field, so one loop body fills both TierBtnPref and TrickBtnPref.
    for (auto [row, tpl] : {std::pair{tiers, &shop->TierBtnPref}, std::pair{tricks, &shop->TrickBtnPref}}) {
        engine::Button* button = LabelledButton("Button", row->transform(), "");
        Child("Lock", button->transform());
        *tpl = button->gameObject();
    }
    shop->TierBuyBtn = LabelledButton("TierBuy", shopObject->transform(), "");
    shop->TrickBuyBtn = LabelledButton("TrickBuy", shopObject->transform(), "");
    shop->BackBtn = LabelledButton("Back", shopObject->transform(), "BACK");
    shop->ShowBtn = LabelledButton("Show", shopObject->transform(), "TRICKS");
    shop->LockPlayerPanel = Child("LockPanel", shopObject->transform());
    shop->LockPlayerText = Child("LockText", shop->LockPlayerPanel.Get()->transform())->AddComponent<engine::Text>();
    shop->ArrowsGO = Child("Arrows", shopObject->transform());
    // One arrow image is made for each trick of a tier, so the count follows TricksPerTier.
    for (int i = 0; i < UIShopTierController::TricksPerTier; ++i) {
        Child("Arrow" + std::to_string(i), shop->ArrowsGO.Get()->transform())->AddComponent<engine::Image>();
    }
    shop->AnimationsTabToggles = toggles;
    shop->Animator = animator;
    // The menu's rider with its bike moves between the garage's spot and the trick view's.
    if (MenuRiderModel* model = MenuRiderModel::Current()) {
        // The garage spot is read at this moment, so the rider must already stand there when the
        // menu is built. An idle position of (1, 0, 2) and an offset of (0, 0, 3) give a second
        // spot of (1, 0, 5).
        const engine::Vector3 idle = model->transform()->position();
        shop->PlayerVisualRoot = model->transform();
        shop->PlayerVisualRootPositions = {idle, idle + TrickViewOffset()};
    }
}

// One variant tab's panel: its buttons, buy and apply buttons, and its tip fed by the preview's time.
void BuildVariantTab(const VariantTab& spec, std::vector<std::string> names, engine::Transform* parent,
                     engine::Toggle* toggle, engine::Animator* animator) {
    engine::GameObject* panel = Child(std::string(spec.name) + "Tab", parent);
    // The panel stays inactive while it is being filled; the last statement of this function sets
    // its state from the toggle.
    panel->SetActive(false);
    auto* tab = panel->AddComponent<UIShopAdditionalAnimationsController>();
    tab->AnimatorParameter = spec.parameter;
    tab->AnimatorTrigger = spec.trigger;
    tab->_stateNameParameter = spec.state;
    tab->_animatorLayer = spec.layer;
    tab->Selectable = true;
    tab->TabPanel = panel;
    tab->AllAdditionalAnimations = std::move(names);
    tab->Animator = animator;
    engine::GameObject* row = Child("Variants", panel->transform());
    engine::Button* button = LabelledButton("Button", row->transform(), "");
    Child("Lock", button->transform());
    Child("CheckMark", button->transform())->AddComponent<engine::Image>();
    tab->TrickBtnPref = button->gameObject();
    tab->TrickBuyBtn = LabelledButton("TrickBuy", panel->transform(), "");
    tab->TrickCoin = Child("Coin", tab->TrickBuyBtn.Get()->transform());
    tab->TrickGem = Child("Gem", tab->TrickBuyBtn.Get()->transform());
    engine::Button* apply = LabelledButton("Apply", panel->transform(), "");
    tab->ApplySelectedBikeButton = apply;
    // The panel is inactive at this point, so the search is told to include inactive objects.
    tab->CurrentItemApplyText = apply->gameObject()->GetComponentInChildren<engine::Text>(true);

    engine::GameObject* tipObject = Child("Tip", panel->transform());
    auto* tip = tipObject->AddComponent<VisualTrickTipInShop>();
    tip->_trickTipType = spec.tip;
    tip->_tip = tipObject;
    // A slider tip gets a slider that takes no input, since the preview drives the tip; the button
    // kind gets an image on the tip object itself.
    if (spec.tip == VisualTrickTipType::Slider) {
        Child("Slider", tipObject->transform())->AddComponent<engine::Slider>()->set_interactable(false);
    } else {
        tipObject->AddComponent<engine::Image>();
    }
    engine::Ref<VisualTrickTipInShop> heldTip(tip);
    // The callback keeps a Ref and checks it on each call, so an evaluation that arrives after the
    // tip is gone does nothing.
    tab->_stateEvalEvent.Add([heldTip](float eval) {
        if (VisualTrickTipInShop* t = heldTip.Get()) t->EvalTip(eval);
    });

    // The tab shows while its toggle is on.
    engine::Ref<engine::GameObject> heldPanel(panel);
    toggle->onValueChanged.Add([heldPanel](bool on) {
        if (engine::GameObject* p = heldPanel.Get()) p->SetActive(on);
    });
    // The listener hears only changes, so the starting state has to be applied here. BuildMenu's
    // toggles start on, so the panel starts active within the still inactive shop.
    panel->SetActive(toggle->isOn());
}

}  // namespace

void TrickShopInstall::BuildMenu(engine::Transform* parent) {
    engine::GameObject* shopObject = Child("TrickShop", parent);
    // The whole tree stays inactive until the last line, when the references between its
    // components have been filled in.
    shopObject->SetActive(false);
    // Toggle i stands for the rider's animator layer i: 0 the air tricks, then the tabs' layers.
    engine::GameObject* toggleRow = Child("TabToggles", shopObject->transform());
    auto* toggles = toggleRow->AddComponent<ShopAnimationsTabToggles>();
    // May be null. The same pointer goes to the toggles, the tier shop and every tab, so they all
    // act on one animator.
    engine::Animator* animator = MenuRiderAnimator();
    toggles->animator = animator;
    auto addToggle = [&](const std::string& label) {
        engine::GameObject* go = Child(label, toggleRow->transform());
        Child("label", go->transform())->AddComponent<engine::Text>()->set_text(label);
        auto* toggle = go->AddComponent<engine::Toggle>();
        // Set without a notification, so no listener runs during the build.
        toggle->SetIsOnWithoutNotify(true);
        // The place in this list is the animator layer the toggle controls, so the order of the
        // addToggle calls matters.
        toggles->Toggles.emplace_back(toggle);
        return toggle;
    };
    // Has to come before the loop: it takes index 0, which puts "Scrub" at 1, "Whip" at 2 and
    // "360" at 3, as their layer fields say.
    addToggle("TRICKS");
    BuildTierShop(shopObject, toggles, animator);
    std::vector<std::vector<std::string>> names = VariantNames();
    for (std::size_t t = 0; t < std::size(Tabs); ++t) {
        engine::Toggle* toggle = addToggle(Tabs[t].name);
        // The tab takes over its list of names, and names[t] is not read again.
        BuildVariantTab(Tabs[t], std::move(names[t]), shopObject->transform(), toggle, animator);
    }
    shopObject->SetActive(true);
}

}  // namespace mx
