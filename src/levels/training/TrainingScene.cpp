/*
 * Assembles the training scene in code from a JSON description. The Build without arguments loads
 * and parses the content asset and passes it to the other overload, which returns null before
 * creating any object if the scene has no level manager. That overload gives the track builder its
 * bundle names, turns the race lines into pairs of transforms, creates the finish volume and the
 * buttons, and hands them to the training component. The component's host object stays inactive
 * until these are assigned, and the finished track later triggers one more move onto the chosen
 * line.
 */
#include "src/levels/training/TrainingScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/levels/LevelManager.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/training/TrainingScenarioManager1.h"
#include "src/race/finish/FinishTrigger.h"
#include "src/riding/RidingLayers.h"

namespace mx {

namespace {

using json = nlohmann::json;

// Reads a vector all or nothing: out is written only after all three elements prove to be numbers,
// so it keeps its old value on false. [1, 2.5, -3] is accepted, [1, 2] is not. The contains check
// must come first, because operator[] on a const json is undefined for an absent key.
bool Point(const json& j, const char* key, engine::Vector3& out) {
    if (!j.is_object() || !j.contains(key)) return false;
    const json& a = j[key];
    if (!a.is_array() || a.size() != 3 || !a[0].is_number() || !a[1].is_number() || !a[2].is_number()) return false;
    out = engine::Vector3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
    return true;
}

engine::Button* MakeButton(const std::string& name, engine::RectTransform* parent, engine::Vector2 at,
                           const std::string& caption) {
    engine::RectTransform* r = engine::RectTransform::Create(name, parent);
    r->set_sizeDelta({260.0f, 90.0f});
    r->set_anchoredPosition(at);
    r->gameObject()->AddComponent<engine::Image>();
    auto* button = r->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* label = engine::RectTransform::Create("Text", r);
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->set_text(caption);
    // The caption is left out of raycasts, so pointer hits land on the button's own image.
    text->set_raycastTarget(false);
    return button;
}

}  // namespace

TrainingScenarioManager1* TrainingScene::Build() {
    const auto text = engine::Resources::Load<engine::TextAsset>(ContentAsset);
    // With exceptions turned off, malformed text yields a discarded value and a missing asset
    // yields null. Neither is an object, so both end in the error branch below.
    const json description = text ? json::parse(text->text(), nullptr, false) : json();
    if (!description.is_object()) {
        engine::Debug::LogError(std::string("Training: \"") + ContentAsset + "\" is missing or not a JSON object");
        return nullptr;
    }
    return Build(description);
}

TrainingScenarioManager1* TrainingScene::Build(const json& d) {
    LevelManager* level = engine::Object::FindObjectOfType<LevelManager>(true);
    if (level == nullptr) {
        engine::Debug::LogError("Training: the scene has no level manager");
        return nullptr;
    }
    // The first race waits for the player's start from the ramp choice.
    level->isStartSpawn = false;
    LevelBuilder* builder = nullptr;
    // Only the first builder found receives the bundle names; with none in the scene the training
    // is still built, without the track callback at the end.
    for (LevelBuilder* b : engine::Object::FindObjectsOfType<LevelBuilder>(true)) {
        if (builder == nullptr) builder = b;
    }
    if (builder != nullptr) {
        builder->_levelBundleName = d.value("level", std::string());
        builder->_backBundleName = d.value("back", std::string());
    }

    engine::GameObject* host = engine::GameObject::Create("TrainingScenarioManager1");
    // Inactive from here until the end of the build, so the component does not go live with its
    // lines, buttons and panels half assigned.
    host->SetActive(false);
    auto* training = host->AddComponent<TrainingScenarioManager1>();
    if (d.contains("DirtRaceLineOffset") && d["DirtRaceLineOffset"].is_number_integer())
        training->DirtRaceLineOffset = d["DirtRaceLineOffset"].get<int>();
    const json lines = d.contains("RaceLines") && d["RaceLines"].is_array() ? d["RaceLines"] : json::array();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Vector3 start(0.0f), end(0.0f);
        if (!Point(lines[i], "start", start) || !Point(lines[i], "end", end)) {
            engine::Debug::LogError("Training content: race line " + std::to_string(i) +
                                    " needs \"start\" and \"end\" as [x, y, z]; it is left out");
            continue;
        }
        engine::Transform* s = engine::GameObject::Create("RaceLineStart" + std::to_string(i))->transform();
        engine::Transform* e = engine::GameObject::Create("RaceLineEnd" + std::to_string(i))->transform();
        s->set_position(start);
        e->set_position(end);
        training->RaceLines.push_back({s, e});
    }
    // This only logs; the build goes on with the lines it has.
    if (training->RaceLines.size() < 2)
        engine::Debug::LogError("Training content: fewer than two race lines; the superkick ramp has none");

    // The line's own finish, moved onto the chosen line's end.
    engine::GameObject* finish = engine::GameObject::Create("TrainingFinish");
    // At height 4 with a size of 12, a box centred on its object reaches from y -2 to y 10, so a
    // rider in the air still meets it.
    finish->transform()->set_position({0.0f, 4.0f, 0.0f});
    auto* volume = finish->AddComponent<engine::BoxCollider>();
    volume->set_size({2.0f, 12.0f, 10.0f});
    volume->set_isTrigger(true);
    auto* trigger = finish->AddComponent<FinishTrigger>();
    // The mask holds one bit per layer, so the layer index is shifted into place: an index of 3
    // would give 8.
    trigger->maskFinish.value = 1 << RidingLayers::Bike;
    training->MovedEndObjects = {engine::Ref<engine::GameObject>(finish)};
    // The spawn object counts as a start object, so choosing a line also moves the place where the
    // rider appears.
    training->MovedStartObjects = {level->PlayerMouldset};

    engine::GameObject* canvasObject = engine::GameObject::Create("TrainingCanvas");
    auto* canvas = canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::RectTransform* choice = engine::RectTransform::Create("LineChoice", canvas);
    // Buttons are 260 wide and their centres 300 apart, which leaves gaps of 40.
    training->StandartBtn = MakeButton("StandartBtn", choice, {-300.0f, 0.0f}, "STANDARD");
    training->SuperkickBtn = MakeButton("SuperkickBtn", choice, {0.0f, 0.0f}, "SUPERKICK");
    training->StartBtn = MakeButton("StartBtn", choice, {300.0f, 0.0f}, "START");
    // Parented to the canvas, not to the choice panel, so hiding the panel does not hide this
    // button.
    training->ToDirtBtn = MakeButton("ToDirtBtn", canvas, {300.0f, -150.0f}, "DIRT");
    engine::RectTransform* result = engine::RectTransform::Create("ResultPanel", canvas);
    training->RestartBtn = MakeButton("RestartBtn", result, {-150.0f, 0.0f}, "AGAIN");
    training->RestartTrainingBtn = MakeButton("RestartTrainingBtn", result, {150.0f, 0.0f}, "RAMPS");
    training->ResultPanel = result->gameObject();
    training->ShowWhenSelectLine = {engine::Ref<engine::GameObject>(choice->gameObject())};
    if (engine::GameObject* controls = engine::GameObject::Find("RaceControls"))
        training->HideWhenSelectLine = {engine::Ref<engine::GameObject>(controls)};
    host->SetActive(true);
    // The built track puts the spawn point on its own start: the chosen line's start goes back on it.
    if (builder != nullptr) {
        // The callback holds a Ref, not the raw pointer, so a track finished after the component
        // is gone does nothing. It reads currentRaceLine when it runs, and so follows a choice
        // made during the build.
        engine::Ref<TrainingScenarioManager1> held(training);
        builder->BuildLevelComplete.Add([held] {
            if (TrainingScenarioManager1* t = held.Get()) t->MovePlayerToRaceLine(t->currentRaceLine);
        });
    }
    return training;
}

}  // namespace mx
