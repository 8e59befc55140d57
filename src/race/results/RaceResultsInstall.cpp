/*
 * Builds the result panels of a track scene in code and hands them to the three results
 * controllers. Small helpers create a named node, put a component on it and return that component,
 * so larger builders can store it in the panel's fields. The panels are built first because the
 * controllers are given pointers to them. The MX and FMX controllers share one final panel, while
 * the middle, round and try-again panels each go to one controller.
 */
#include "src/race/results/RaceResultsInstall.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/race/results/FmxFinPanel.h"
#include "src/race/results/FmxResultRiderPanel.h"
#include "src/race/results/RaceMiddleResultsPanel.h"
#include "src/race/results/RaceResultsControllerFMX.h"
#include "src/race/results/RaceResultsControllerMX.h"
#include "src/race/results/RaceResultsControllerPractice.h"
#include "src/race/results/RaceResultsPanel.h"
#include "src/race/results/RaceTryAgainPanel.h"
#include "src/race/results/ResultPanelTwinnableActions.h"
#include "src/race/results/ResultRiderPanel.h"

namespace mx {

namespace {

// Creates the object and hangs it under the parent; a null parent leaves it without one.
engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* node = engine::GameObject::Create(name);
    if (parent != nullptr) node->transform()->SetParent(parent->transform(), false);
    return node;
}

// Returns the component and not its node; callers that need to add children get the node back
// through gameObject().
template <class T>
T* Add(const std::string& name, engine::GameObject* parent) {
    return Node(name, parent)->AddComponent<T>();
}

// Builds one rider's column, with the texts and images that FillPanelData and ShowCounters write
// to as its children.
ResultRiderPanel* Column(const std::string& name, engine::GameObject* parent) {
    auto* column = Add<ResultRiderPanel>(name, parent);
    engine::GameObject* node = column->gameObject();
    column->Name = Add<engine::Text>("Name", node);
    column->CollectedCoins = Add<engine::Text>("CollectedCoins", node);
    column->CollectedTrophies = Add<engine::Text>("CollectedTrophies", node);
    column->OwnedTrophies = Add<engine::Text>("OwnedTrophies", node);
    column->Avatar = Add<engine::RawImage>("Avatar", node);
    column->_rankImage = Add<engine::Image>("Rank", node);
    return column;
}

// Builds the final panel on a node that is switched off before the components are added, so it
// starts hidden.
RaceResultsPanel* FinalPanel(engine::GameObject* root) {
    engine::GameObject* node = Node("RaceResultsPanel", root);
    node->SetActive(false);
    auto* panel = node->AddComponent<RaceResultsPanel>();
    // The order matters: rows are matched to columns by index and the player's row comes first, so
    // the player's column must too.
    panel->RidersResultPanels = {Column("Player", node), Column("Opponent", node)};
    // The sequence has to sit on the same node as the panel, because RaceResultsPanel::ShowPanel
    // finds it with GetComponent.
    auto* sequence = node->AddComponent<ResultPanelTwinnableActions>();
    sequence->_centerObject = Node("Center", node);
    // The caption hangs under the center object, so when AllToDefaults scales that object to zero
    // the caption vanishes with it.
    sequence->_centerText = Add<engine::Text>("CenterText", sequence->_centerObject.Get());
    sequence->_leaderboardButton = Node("LeaderboardButton", node);
    // The level manager wires the buttons by name.
    sequence->_leaveButton = Node("home_click_btn", node);
    sequence->_leaveButton.Get()->AddComponent<engine::Button>();
    return panel;
}

// The panel's own node stays active; its two text groups, the wait for the ghost and the winner,
// are switched off separately so that one can be shown without the other.
RaceMiddleResultsPanel* MiddlePanel(engine::GameObject* root) {
    auto* panel = Add<RaceMiddleResultsPanel>("RaceMiddleResultsPanel", root);
    engine::GameObject* node = panel->gameObject();
    panel->AwaitGhostsTextsRootObject = Node("AwaitGhost", node);
    panel->WaitGhostText = Add<engine::Text>("WaitGhostText", panel->AwaitGhostsTextsRootObject.Get());
    panel->WaitGhostTimer = Add<engine::Text>("WaitGhostTimer", panel->AwaitGhostsTextsRootObject.Get());
    panel->WinnerTextsRootObject = Node("Winner", node);
    panel->WinnerTextNickname = Add<engine::Text>("WinnerNickname", panel->WinnerTextsRootObject.Get());
    panel->WinnerTextResult = Add<engine::Text>("WinnerResult", panel->WinnerTextsRootObject.Get());
    panel->AwaitGhostsTextsRootObject.Get()->SetActive(false);
    panel->WinnerTextsRootObject.Get()->SetActive(false);
    return panel;
}

// Builds one rider's side of the round panel: name, trophies, picture, two marker nodes and six
// helm entries.
FmxResultRiderPanel* FmxRider(const std::string& name, engine::GameObject* parent) {
    auto* rider = Add<FmxResultRiderPanel>(name, parent);
    engine::GameObject* node = rider->gameObject();
    rider->_nick = Add<engine::Text>("Nick", node);
    rider->_ribbonTrophies = Add<engine::Text>("Trophies", node);
    rider->_ava = Add<engine::RawImage>("Avatar", node);
    rider->_check = Node("Check", node);
    rider->_next = Node("Next", node);
    // Makes one helm entry: a root node with a highlight and a value text beneath it. The node
    // pointer is captured by value, and the entry is returned by value into its slot in _helms.
    const auto helm = [node](const std::string& n) {
        HelmPanelSwitcher h;
        h.Root = Node(n, node);
        h.Helm = Node("Highlight", h.Root.Get());
        h._value = Add<engine::Text>("Value", h.Root.Get());
        return h;
    };
    rider->_helms.EHelm = helm("EHelm");
    rider->_helms.SHelm = helm("SHelm");
    rider->_helms.DHelm = helm("DHelm");
    rider->_helms.VHelm = helm("VHelm");
    rider->_helms.FHelm = helm("FHelm");
    rider->_helms.OHelm = helm("OHelm");
    rider->_helms.Backplate = Node("Backplate", node);
    return rider;
}

// The node is off while the component is added and its references are filled, and goes on at the
// end, so the panel does not become active half wired.
FmxFinPanel* RoundPanel(engine::GameObject* root) {
    engine::GameObject* node = Node("FmxFinPanel", root);
    node->SetActive(false);
    auto* panel = node->AddComponent<FmxFinPanel>();
    panel->_playerPanel = FmxRider("Player", node);
    panel->_ghostPanel = FmxRider("Ghost", node);
    // The turn panel is the node itself, so switching it off also hides the riders, the button and
    // the texts under it.
    panel->_turnPanel = node;
    panel->_continueButton = Add<engine::Button>("ContinueButton", node);
    panel->_continueTimer = Add<engine::Text>("ContinueTimer", node);
    panel->_turnInfo = Add<engine::Text>("TurnInfo", node);
    node->SetActive(true);
    return panel;
}

}  // namespace

void RaceResultsInstall::BuildTrackScene() {
    engine::GameObject* root = engine::GameObject::Create("RaceResults");
    RaceResultsPanel* final = FinalPanel(root);
    RaceMiddleResultsPanel* middle = MiddlePanel(root);
    FmxFinPanel* round = RoundPanel(root);
    auto* tryAgain = Add<RaceTryAgainPanel>("RaceTryAgainPanel", root);
    // As with the home button, the node's name is part of the wiring, so renaming it would cut the
    // restart button off.
    tryAgain->RestartButton = Node("restart_click_btn", tryAgain->gameObject());
    tryAgain->RestartButton.Get()->AddComponent<engine::Button>();

    // The controllers sit on the root, which stays active here, and not on a panel node that may
    // be switched off.
    auto* mx = root->AddComponent<RaceResultsControllerMX>();
    mx->RaceResultsPanel_ = final;
    mx->RaceMiddleResultsPanel_ = middle;
    auto* fmx = root->AddComponent<RaceResultsControllerFMX>();
    fmx->RaceResultsPanel_ = final;
    fmx->FmxFinPanel_ = round;
    root->AddComponent<RaceResultsControllerPractice>()->PraticeRestartPanel = tryAgain;
}

}  // namespace mx
