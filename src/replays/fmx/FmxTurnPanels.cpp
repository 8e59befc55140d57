/*
 * Creates the interface objects for the turns of an FMX series when the level being loaded is one.
 * Each panel is made inactive, given its component and child widgets, and only then activated, so
 * the component starts with its references filled in. The ghost label stays inactive and is handed
 * to the shared GUIShowHide groups, while the ramp selector is returned to the caller.
 */
#include "src/replays/fmx/FmxTurnPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/content/Loader.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/GUIShowHide.h"
#include "src/replays/fmx/PathSelector.h"
#include "src/replays/fmx/SelectTurn.h"
#include "src/replays/fmx/TurnArrowRotation.h"
#include "src/replays/fmx/UpdatePeepingGhostNick.h"

namespace mx {

namespace {

engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->transform()->SetParent(parent->transform(), false);
    return node;
}

template <class T>
T* Part(const std::string& name, engine::GameObject* parent) {
    // Gives back the component, not the node, so that the builders can store it directly in a
    // panel's field.
    return Child(name, parent)->AddComponent<T>();
}

void BuildSelectTurn() {
    engine::GameObject* panel = engine::GameObject::Create("SelectTurn");
    panel->SetActive(false);
    auto* turn = panel->AddComponent<SelectTurn>();
    turn->_title = Part<engine::Text>("Title", panel);
    turn->_playerNick = Part<engine::Text>("PlayerNick", panel);
    turn->_ghostNick = Part<engine::Text>("GhostNick", panel);
    turn->_playerRibbonTrophies = Part<engine::Text>("PlayerTrophies", panel);
    turn->_ghostRibbonTrophies = Part<engine::Text>("GhostTrophies", panel);
    turn->_playerAva = Part<engine::RawImage>("PlayerAvatar", panel);
    turn->_ghostAva = Part<engine::RawImage>("GhostAvatar", panel);
    turn->_arrowR = Part<TurnArrowRotation>("Arrow", panel);
    panel->SetActive(true);
}

PathSelector* BuildPathSelector() {
    engine::GameObject* panel = engine::GameObject::Create("PathSelector");
    // PathSelector::Awake hooks up the buttons it finds in its fields, so the panel must stay
    // inactive until all of them are assigned. Activated earlier, it would leave the buttons
    // without handlers.
    panel->SetActive(false);
    auto* paths = panel->AddComponent<PathSelector>();
    paths->_path1Button = Part<engine::Button>("StandardRamp", panel);
    paths->_path2Button = Part<engine::Button>("SuperkickRamp", panel);
    // Made with Child because the node itself is needed: it carries the button and is also the
    // parent of the timer text.
    engine::GameObject* next = Child("Next", panel);
    paths->_nextButton = next->AddComponent<engine::Button>();
    paths->_continueTimer = Part<engine::Text>("Timer", next);
    panel->SetActive(true);
    return paths;
}

}  // namespace

PathSelector* FmxTurnPanels::BuildTrackScene() {
    Loader* loader = Loader::Instance();
    const auto series = loader != nullptr ? loader->LoadingTrackLevel() : nullptr;
    // The null test must come first, as the other two use the series. A practice series builds
    // nothing either, and the caller gets null.
    if (series == nullptr || series->Discipline() != LevelDisciplineMode::FMX || series->IsPractice()) return nullptr;
    BuildSelectTurn();
    PathSelector* paths = BuildPathSelector();
    // Shown with the lone ghost's HUD group, which the scenario switches on in the ghost's turn.
    engine::GameObject* label = engine::GameObject::Create("PeepingGhostNick");
    label->SetActive(false);
    label->AddComponent<engine::Text>();
    label->AddComponent<UpdatePeepingGhostNick>();
    GUIShowHide* groups = GUIShowHide::Instance();
    // Reuses the scene's groups object if there is one, so the label joins the existing ghost
    // group; otherwise one is created to hold it.
    if (groups == nullptr) groups = engine::GameObject::Create("GUIShowHide")->AddComponent<GUIShowHide>();
    groups->_ghostGuiObjects.emplace_back(label);
    return paths;
}

}  // namespace mx
