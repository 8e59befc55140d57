/*
 * Builds a divisions panel from a discipline and two flags, cloning one card per division that has
 * a level of the wanted kind. A build stores the settings, destroys the old cards, collects the
 * discipline's divisions, wires the back and early-access buttons and then creates the cards.
 * Practice and early-access panels are separate builders that refer to each other: the
 * early-access button builds the early-access panel, and that build in turn rebuilds its parent
 * practice panel.
 */
#include "src/levels/menus/UIDivisionsBuilder.h"

#include "engine/core/Transform.h"
#include "src/levels/Division.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/menus/LevelMenus.h"
#include "src/levels/menus/UIDivisionBuilderSettings.h"
#include "src/levels/menus/UISetupDivisionObject.h"
#include "src/levels/menus/UISetupPracticeDivisionObject.h"

namespace mx {

namespace {

// True at the first level whose flag equals practiceOnly. A division with both kinds of level
// passes for either value, so it can be listed on both panels, while one without levels passes for
// neither.
bool HasLevelWithPracticeFlag(const Division& division, bool practiceOnly) {
    for (const GameLevel& level : division.Levels()) {
        if (level.IsOnlyPracticeAccess() == practiceOnly) return true;
    }
    return false;
}

}  // namespace

void UIDivisionsBuilder::Awake() {
    if (engine::GameObject* mouldset = _buttonMouldset.Get()) mouldset->SetActive(false);
}

void UIDivisionsBuilder::BuildMultiplayerDivisionsPanel(const UIDivisionBuilderSettings& settings) {
    BuildMultiplayerDivisionsPanel(settings.Settings());
}

void UIDivisionsBuilder::BuildMultiplayerDivisionsPanel(const DivisionBuilderSettings& settings) {
    _lastSettings = settings;
    DestroyOldButtons();
    MenuLevels* menus = MenuLevels::Instance();
    const auto& multiplayer = menus != nullptr ? menus->Multiplayer() : nullptr;
    // A local list of shared pointers keeps the divisions alive through the whole build, including
    // the parent rebuild that SetupBackButton may run.
    std::vector<std::shared_ptr<Division>> divisions;
    const int discipline = static_cast<int>(settings.Discipline);
    // The discipline is used as an index, so it must lie from 0 up to size - 1. With a list of 2,
    // discipline 2 leaves the divisions empty: the panel's buttons are still set up, but no cards
    // appear.
    if (multiplayer && discipline >= 0 &&
        static_cast<std::size_t>(discipline) < multiplayer->DivisionsByDiscipline().size()) {
        divisions = multiplayer->DivisionsByDiscipline()[static_cast<std::size_t>(discipline)].Divisions();
    }
    SetupFoamPit(settings);
    SetupBackButton(settings);
    bool hasEarlyAccessDivisions = false;
    for (const auto& division : divisions) {
        if (division && HasLevelWithPracticeFlag(*division, true)) hasEarlyAccessDivisions = true;
    }
    // This looks at the unfiltered list, because the practice panel has to know about early-access
    // levels that it does not list itself.
    SetupEarlyAccessButton(settings, hasEarlyAccessDivisions);
    std::vector<std::shared_ptr<Division>> listed;
    for (const auto& division : divisions) {
        if (division && HasLevelWithPracticeFlag(*division, settings.IsEarlyAccess)) listed.push_back(division);
    }
    InstantiateDivisions(PlayMode::Multiplayer, listed, settings);
}

void UIDivisionsBuilder::DestroyOldButtons() {
    for (const auto& card : _instances) {
        if (engine::GameObject* go = card.Get()) engine::Object::Destroy(go);
    }
    _instances.clear();
}

void UIDivisionsBuilder::SetupFoamPit(const DivisionBuilderSettings& settings) {
    engine::GameObject* foamPit = _fmxPracticeMouldset.Get();
    if (foamPit == nullptr) return;
    foamPit->SetActive(settings.IsPractice && !settings.IsEarlyAccess &&
                       settings.Discipline == LevelDisciplineMode::FMX);
}

// An early-access build first rebuilds its parent for the same discipline, so the panel behind the
// back button matches. The parent gets false for early access and therefore does not go on to
// rebuild a parent of its own.
void UIDivisionsBuilder::SetupBackButton(const DivisionBuilderSettings& settings) {
    engine::Button* back = _backButton.Get();
    if (settings.IsEarlyAccess) {
        if (UIDivisionsBuilder* parent = _builderParent.Get()) {
            parent->BuildMultiplayerDivisionsPanel({settings.Discipline, settings.IsPractice, false});
        }
    }
    if (back == nullptr) return;
    back->onClick.RemoveAllListeners();
    const ViewState target = settings.IsEarlyAccess ? ViewState::DivisionsPractice : ViewState::TrackPracticeMenu;
    back->onClick.Add(engine::Delegate<void()>::Lambda(this, [target] { LevelMenus::SwitchMenu(target); }));
}

void UIDivisionsBuilder::SetupEarlyAccessButton(const DivisionBuilderSettings& settings, bool hasEarlyAccessDivisions) {
    engine::Button* button = _earlyAccess.Get();
    if (button == nullptr) return;
    const bool shown = hasEarlyAccessDivisions && settings.IsPractice && !settings.IsEarlyAccess;
    button->gameObject()->SetActive(shown);
    if (!shown) return;
    // Only the discipline is carried over; the click takes the other two flags as the settings
    // object holds them.
    if (UIDivisionBuilderSettings* early = _earlyAccessSettings.Get()) early->Discipline = settings.Discipline;
    button->onClick.RemoveAllListeners();
    button->onClick.Add(engine::Delegate<void()>::Lambda(this, [this] {
        UIDivisionsBuilder* builder = _earlyAccessBuilder.Get();
        UIDivisionBuilderSettings* early = _earlyAccessSettings.Get();
        if (builder != nullptr && early != nullptr) builder->BuildMultiplayerDivisionsPanel(*early);
        LevelMenus::SwitchMenu(ViewState::DivisionsEarlyAccess);
    }));
}

void UIDivisionsBuilder::InstantiateDivisions(PlayMode playMode,
                                              const std::vector<std::shared_ptr<Division>>& divisions,
                                              const DivisionBuilderSettings& settings) {
    for (const auto& division : divisions) {
        engine::GameObject* copy = InstantiateMouldset(_buttonMouldset.Get());
        // The same mouldset serves every card, so if it is missing no later pass could succeed and
        // the loop ends.
        if (copy == nullptr) return;
        _instances.emplace_back(copy);
        if (settings.IsPractice) {
            if (auto* card = copy->GetComponent<UISetupPracticeDivisionObject>())
                card->Setup(playMode, division, settings.IsEarlyAccess);
        } else if (auto* card = copy->GetComponent<UISetupDivisionObject>()) {
            card->Setup(playMode, division);
        }
    }
}

engine::GameObject* UIDivisionsBuilder::InstantiateMouldset(engine::GameObject* mouldset) {
    if (mouldset == nullptr) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(mouldset, mouldset->transform()->parent());
    // Awake switches the mouldset off, so a copy has to be switched on to be seen.
    copy->SetActive(true);
    return copy;
}

}  // namespace mx
