/*
 * Builds the level HUD in code: one LevelHud object with the score views, the start banner and the
 * pause button beneath it. The score view and the banner view have their fields assigned from
 * outside, so each is put on an inactive object that is activated last.
 */
#include "src/levels/hud/TrackHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "src/levels/hud/StartLevelInfoView.h"
#include "src/levels/hud/UIPauseMenu.h"
#include "src/levels/hud/UIStatesGame.h"
#include "engine/ui/Button.h"
#include "src/race/views/ViewAllScore.h"
#include "src/race/views/ViewXp.h"
#include "src/race/views/ViewXpPopup.h"

namespace mx {

namespace {

// Makes a named child object that carries one component of type T and returns the component, ready
// to be assigned to a view's field.
template <class T>
T* Label(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->transform()->SetParent(parent->transform(), false);
    return node->AddComponent<T>();
}

void AddScoreLabels(engine::GameObject* hud) {
    engine::GameObject* node = engine::GameObject::Create("ViewAllScore");
    node->transform()->SetParent(hud->transform(), false);
    // Stays inactive until all five labels are assigned; on an active object the view would wake
    // with empty fields.
    node->SetActive(false);
    auto* view = node->AddComponent<ViewAllScore>();
    view->TotalScoreText = Label<engine::Text>("TotalScore", node);
    view->TricksText = Label<engine::Text>("Tricks", node);
    view->ScoreText = Label<engine::Text>("JumpScore", node);
    view->BestScoreText = Label<engine::Text>("BestScore", node);
    view->TimeInTrick = Label<engine::Text>("TimeInTrick", node);
    node->SetActive(true);

    engine::GameObject* xp = engine::GameObject::Create("ViewXp");
    xp->transform()->SetParent(hud->transform(), false);
    // ViewXp is given no reference to its text, so the text component goes on first and is already
    // there when the view is added.
    xp->AddComponent<engine::SdfText>();
    xp->AddComponent<ViewXp>();

    engine::GameObject* popup = engine::GameObject::Create("ViewXpPopup");
    popup->transform()->SetParent(hud->transform(), false);
    // The same order as above: the label exists before the view that gets no reference to it.
    Label<engine::SdfText>("Tricks", popup);
    popup->AddComponent<ViewXpPopup>();
}

void AddStartBanner(engine::GameObject* hud) {
    engine::GameObject* node = engine::GameObject::Create("StartLevelInfoView");
    node->transform()->SetParent(hud->transform(), false);
    // The banner is a child of its own so that it can be hidden while the view's object stays
    // active. Hiding the view's object instead would keep it from waking and registering itself.
    engine::GameObject* banner = engine::GameObject::Create("Banner");
    banner->transform()->SetParent(node->transform(), false);
    node->SetActive(false);
    auto* view = node->AddComponent<StartLevelInfoView>();
    view->_startLevelInfoView = banner;
    view->_levelNameText = Label<engine::Text>("LevelName", banner);
    view->_roundNOfNText = Label<engine::Text>("RoundNOfN", banner);
    // Hidden before the view wakes, so nothing is seen until Show is called.
    banner->SetActive(false);
    node->SetActive(true);
}

// The pause button and the panel switches the level's buttons call.
void AddPause(engine::GameObject* hud) {
    engine::GameObject* node = engine::GameObject::Create("UIPauseMenu");
    node->transform()->SetParent(hud->transform(), false);
    auto* pause = node->AddComponent<UIPauseMenu>();
    node->AddComponent<UIStatesGame>();
    engine::GameObject* buttonNode = engine::GameObject::Create("PauseButton");
    buttonNode->transform()->SetParent(node->transform(), false);
    // The click handler holds a reference instead of the bare pointer, so a click after the pause
    // menu is gone does nothing.
    engine::Ref<UIPauseMenu> target(pause);
    buttonNode->AddComponent<engine::Button>()->onClick.Add([target] {
        if (UIPauseMenu* p = target.Get()) p->PauseGame();
    });
}

}  // namespace

// Meant for one call per scene, as each call creates a new LevelHud.
void TrackHud::Build() {
    engine::GameObject* hud = engine::GameObject::Create("LevelHud");
    AddScoreLabels(hud);
    AddStartBanner(hud);
    AddPause(hud);
}

}  // namespace mx
