/*
 * Builds the yes/no popup templates in code and registers a builder for each under its dictionary
 * name. RegisterAll and RegisterMissing walk the same table and differ only in whether a name
 * already taken is skipped. Each registered builder calls Build, which creates the hierarchy,
 * binds the texts to localization terms and hands the buttons and optional objects to a
 * StandardPopup. The order of those optional objects is a contract with the callers, whose
 * callbacks are matched to them by index.
 */
#include "src/frame/ui/StandardPopupTemplates.h"

#include <array>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/PopupLayout.h"

namespace mx {

namespace {

// Holds bare pointers, and the registered builders keep copies of them, so the strings must live
// as long as the program; literals do.
struct Look {
    const char* title;
    const char* message;
};

struct TwinableLook {
    TwinablePopup id;
    Look look;
};

// This table decides both what gets registered and what IsYesNoTemplate accepts. The size is
// written out, so a new row needs it raised. The texts are fallbacks, seen where no localization
// source has the term.
const std::array<TwinableLook, 16> kTwinableLooks{{
    {TwinablePopup::DivisionDownloadDialog, {"DOWNLOAD", "This division needs a download. Download it now?"}},
    {TwinablePopup::OtherPopup, {"NOTICE", ""}},
    {TwinablePopup::StartLootboxOpeningPopup, {"LOOTBOX", "Start opening this lootbox?"}},
    {TwinablePopup::EmptyState, {"", ""}},
    {TwinablePopup::LeaveTrainingPopup, {"LEAVE TRAINING", "Leave the training?"}},
    {TwinablePopup::PrivacyTermsPopup, {"PRIVACY", "Please accept the privacy policy and the terms of use."}},
    {TwinablePopup::LowOnRefill, {"LOW FUEL", "Refill to keep riding."}},
    {TwinablePopup::FreeCoins, {"FREE COINS", "Watch a video for free coins?"}},
    {TwinablePopup::PracticeModePopup, {"PRACTICE", "Practise on this track?"}},
    {TwinablePopup::StartTutorialOffer, {"TUTORIAL", "Learn the controls first?"}},
    {TwinablePopup::WeeklySalary, {"WEEKLY SALARY", "Your league pays you for this week."}},
    {TwinablePopup::FinRiderSetup, {"RIDER READY", "Your rider is set up."}},
    {TwinablePopup::NewVersionPanel, {"NEW VERSION", "A new version is waiting in the store."}},
    {TwinablePopup::CloseTutorialPopup, {"LEAVE TUTORIAL", "Leave the tutorial?"}},
    {TwinablePopup::SeverDisconnect, {"SERVER", "The server is not reachable. Please try again later."}},
    {TwinablePopup::RatingRules, {"LEAGUE RULES", "Win races to climb the weekly league."}},
}};

// Kept apart from the table because its id is a PopupType, not a TwinablePopup.
constexpr Look kCheckHaveAccountLook{"ACCOUNT", "Do you already have an account?"};

// The text follows the term in the current language when the texts have it.
void BindTerm(engine::TextGraphic* text, const std::string& term) {
    if (text == nullptr || term.empty()) return;
    // The sources are searched while the template is being built. When none has the term, no
    // Localize component is added and the text set before this call stays.
    for (const auto& source : engine::LocalizationManager::Sources()) {
        if (source->HasTerm(term)) {
            text->gameObject()->AddComponent<engine::Localize>()->SetTerm(term);
            return;
        }
    }
}

// The label is a child with the button's own size. An empty term leaves the label fixed.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           engine::Vector2 size, const std::string& label, const std::string& term = {}) {
    engine::RectTransform* rect = PopupLayout::Box(name, parent, position, size);
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* labelRect = PopupLayout::Box("Label", rect->transform(), {0, 0}, size);
    auto* text = labelRect->gameObject()->AddComponent<engine::Text>();
    text->set_text(label);
    // Keeps the label from taking the pointer in place of the button's image.
    text->set_raycastTarget(false);
    BindTerm(text, term);
    return button;
}

void Register(const std::string& name, Look look, bool refillIcons, bool onlyMissing, std::string termBase) {
    if (onlyMissing && engine::Template::Find(name)) return;
    // Nothing is built here. The builder holds its values by copy, since it can run after this
    // call has returned.
    engine::Template::Register(name, [name, look, refillIcons, termBase] {
        return StandardPopupTemplates::Build(name, look.title, look.message, refillIcons, termBase);
    });
}

void RegisterEvery(bool onlyMissing) {
    for (const TwinableLook& entry : kTwinableLooks) {
        // The term base comes from the enumerator's name: LowOnRefill gives "Popups/LowOnRefill",
        // and Build then looks for "Popups/LowOnRefill/Title" and "Popups/LowOnRefill/Text". Only
        // this id asks for the refill icons.
        Register(PopupDictioary::TemplateName(entry.id), entry.look, entry.id == TwinablePopup::LowOnRefill,
                 onlyMissing, "Popups/" + ToString(entry.id));
    }
    Register(PopupDictioary::TemplateName(PopupType::CheckHaveAccountStartSetup), kCheckHaveAccountLook, false,
             onlyMissing, "Popups/" + ToString(PopupType::CheckHaveAccountStartSetup));
}

}  // namespace

void StandardPopupTemplates::RegisterAll() {
    RegisterEvery(false);
}

void StandardPopupTemplates::RegisterMissing() {
    RegisterEvery(true);
}

// Ids without a row give false, for example BetaVersion, WinFortuneWheelPopup, AwaitLoginFB and
// the reserved numbers.
bool StandardPopupTemplates::IsYesNoTemplate(TwinablePopup id) {
    for (const TwinableLook& entry : kTwinableLooks) {
        if (entry.id == id) return true;
    }
    return false;
}

engine::GameObject* StandardPopupTemplates::Build(const std::string& name, const std::string& title,
                                                  const std::string& message, bool refillIcons,
                                                  const std::string& termBase) {
    engine::RectTransform* root = engine::RectTransform::Create(name);
    // Anchors on opposite corners with no extra size make the root fill its parent, whatever the
    // screen size.
    root->set_anchorMin({0, 0});
    root->set_anchorMax({1, 1});
    root->set_sizeDelta({0, 0});
    root->set_anchoredPosition({0, 0});

    engine::RectTransform* panel = PopupLayout::Box("Panel", root->transform(), {0, 0}, {800, 500});
    panel->gameObject()->AddComponent<engine::Image>()->set_color({0.12f, 0.12f, 0.14f, 1.0f});

    auto* titleText = PopupLayout::Box("Title", panel->transform(), {0, 180}, {700, 80})
                          ->gameObject()
                          ->AddComponent<engine::SdfText>();
    titleText->set_text(title);
    titleText->set_raycastTarget(false);
    auto* messageText = PopupLayout::Box("Message", panel->transform(), {0, 40}, {700, 160})
                            ->gameObject()
                            ->AddComponent<engine::Text>();
    messageText->set_text(message);
    messageText->set_raycastTarget(false);
    // The low-refill title is chosen when the popup shows (fuel or energy): the texts have no term for it.
    if (!termBase.empty()) {
        BindTerm(titleText, termBase + "/Title");
        BindTerm(messageText, termBase + "/Text");
    }

    // Counted from centre to centre, yes covers x 40 to 320 and no covers -320 to -40, which
    // leaves 80 between them inside the 800 wide panel.
    engine::Button* yes = MakeButton("YesButton", panel->transform(), {180, -170}, {280, 100}, "YES",
                                     termBase.empty() ? "" : "Popups/Yes");
    engine::Button* no =
        MakeButton("NoButton", panel->transform(), {-180, -170}, {280, 100}, "NO", termBase.empty() ? "" : "Popups/No");
    // No term is passed, so the cross reads "X" in every language.
    engine::Button* cross = MakeButton("CloseButton", panel->transform(), {360, 210}, {70, 70}, "X");

    auto* popup = root->gameObject()->AddComponent<StandardPopup>();
    popup->set_yesButton(yes);
    popup->set_noButton(no);
    // The list is what makes an answer close the popup; a button left out would run its callback
    // and leave the popup open.
    popup->set_closeButtons({yes, no, cross});

    std::vector<engine::Ref<engine::Object>> optional{titleText};
    // Index 1 differs by template: here it is an icon's GameObject, otherwise the message text. A
    // callback has to know which template it is for before it casts its target. Both icons are
    // created at the message's position, and the message itself is not among the optional objects
    // in this case.
    if (refillIcons) {
        for (const char* icon : {"EnergyIcon", "FuelIcon"}) {
            engine::GameObject* go = PopupLayout::Box(icon, panel->transform(), {0, 40}, {120, 120})->gameObject();
            go->AddComponent<engine::Image>()->set_raycastTarget(false);
            optional.emplace_back(go);
        }
    } else {
        optional.emplace_back(messageText);
    }
    popup->set_optionalObjects(std::move(optional));
    return root->gameObject();
}

}  // namespace mx
