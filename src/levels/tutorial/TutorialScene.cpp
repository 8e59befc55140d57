/*
 * Turns the tutorial's JSON description into live scene objects and returns the controller that
 * will play them. The order matters: the level manager and terrain builders come first, then the
 * hint canvas with its task list and closing text, then the queues with their steps, and last the
 * controller, which is given references to what was made before. Objects whose components need
 * settings are created inactive, filled in and then activated, so that enabling them finds the
 * settings in place. TutorialSceneParts carries the shared canvas, trigger root and closing text
 * to TutorialStepReader.
 */
#include "src/levels/tutorial/TutorialScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/levels/LevelManager.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/track/TrackSceneObjects.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialEventQueue.h"
#include "src/levels/tutorial/TutorialStepReader.h"
#include "src/levels/tutorial/TutorialTaskManager.h"

namespace mx {

namespace {

using json = nlohmann::json;

// A terrain left out of the content arrives as null JSON and reads as empty text, just like a
// missing key or a value that is not a string.
std::string TextOf(const json& j, const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// Makes a root with a "Track" and a "Back" child and a separate builder object that fills them.
// The root is handed back through the reference so that the controller can hold a whole terrain by
// one transform.
LevelBuilder* MakeBuilder(const char* name, const json& terrain, engine::Transform*& root) {
    root = engine::GameObject::Create(std::string(name) + "Parent")->transform();
    engine::GameObject* go = engine::GameObject::Create(std::string(name) + "Builder");
    go->SetActive(false);
    auto* builder = go->AddComponent<LevelBuilder>();
    // The build is started by the BuildTutorialLevel state, which first subscribes to its
    // completion; a builder starting by itself would run ahead of that.
    builder->_autoStart = false;
    builder->_trackParent = engine::GameObject::Create("Track")->transform();
    builder->_backParent = engine::GameObject::Create("Back")->transform();
    builder->_trackParent->SetParent(root, false);
    builder->_backParent->SetParent(root, false);
    builder->_levelBundleName = TextOf(terrain, "level");
    builder->_backBundleName = TextOf(terrain, "back");
    // Logged only: the builder is still returned, with an empty level name.
    if (builder->_levelBundleName.empty())
        engine::Debug::LogError(std::string("Tutorial content: the ") + name + " terrain names no level bundle");
    go->SetActive(true);
    return builder;
}

engine::RectTransform* Canvas(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* rect = go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    return rect;
}

// Takes exactly three numbers. Two numbers, four numbers or a text among them count as missing,
// and the rider then starts at the origin, raised by the spawn height.
engine::Vector3 Position(const json& q, const std::string& where) {
    const json* a = q.contains("StartPosition") ? &q["StartPosition"] : nullptr;
    if (a == nullptr || !a->is_array() || a->size() != 3 || !(*a)[0].is_number() || !(*a)[1].is_number() ||
        !(*a)[2].is_number()) {
        engine::Debug::LogError("Tutorial content: " + where +
                                " has no \"StartPosition\" [x, y, z]; (0, 0.05, 0) is used");
        return engine::Vector3(0.0f, LevelBuilder::kSpawnHeight, 0.0f);
    }
    return engine::Vector3((*a)[0].get<float>(), (*a)[1].get<float>(), (*a)[2].get<float>());
}

}  // namespace

TutorialController* TutorialScene::Build() {
    const auto text = engine::Resources::Load<engine::TextAsset>(ContentAsset);
    if (!text) {
        engine::Debug::LogError(std::string("Tutorial: no \"") + ContentAsset + "\" in the resources; no tutorial");
        return nullptr;
    }
    // The false argument makes the parser return a discarded value on bad syntax instead of
    // throwing, which is why the next check asks for that first.
    const json description = json::parse(text->text(), nullptr, false);
    if (description.is_discarded() || !description.is_object()) {
        engine::Debug::LogError(std::string("Tutorial: \"") + ContentAsset + "\" is not a JSON object; no tutorial");
        return nullptr;
    }
    return Build(description);
}

TutorialController* TutorialScene::Build(const json& d) {
    // The scene's level manager stays switched off: the controller runs the tutorial's race.
    engine::GameObject* level = engine::GameObject::Create("LevelManager");
    // An inactive object used as the rider's template point; the level manager and the controller
    // are both given this same one.
    engine::GameObject* mouldset = engine::GameObject::Create("PlayerMouldset");
    mouldset->SetActive(false);
    level->SetActive(false);
    auto* manager = level->AddComponent<LevelManager>();
    // Set while the object is still inactive, so the manager is already disabled when it is
    // activated below.
    manager->isDisabled = true;
    manager->PlayerMouldset = mouldset;
    level->SetActive(true);
    TrackSceneObjects::BuildScoring();

    // A missing or malformed section becomes an empty object, which lets the lookups below go on
    // and each terrain report its own missing bundle.
    const json terrains = d.contains("Terrains") && d["Terrains"].is_object() ? d["Terrains"] : json::object();
    engine::Transform* tutorialRoot = nullptr;
    engine::Transform* pitRoot = nullptr;
    LevelBuilder* tutorialBuilder =
        MakeBuilder("TutorialLevel", terrains.contains("Tutorial") ? terrains["Tutorial"] : json(), tutorialRoot);
    LevelBuilder* pitBuilder = MakeBuilder("PitLevel", terrains.contains("Pit") ? terrains["Pit"] : json(), pitRoot);

    // The hints, the task list and the closing text.
    engine::RectTransform* hud = Canvas("TutorialHud");
    engine::RectTransform* tasks = engine::RectTransform::Create("Tasks", hud);
    // Both anchors sit on the canvas's top left corner, so the offsets below are measured from
    // there: 380 to the right and 90 down, whatever the size of the canvas.
    tasks->set_anchorMin({0.0f, 1.0f});
    tasks->set_anchorMax({0.0f, 1.0f});
    tasks->set_sizeDelta({700.0f, 120.0f});
    tasks->set_anchoredPosition({380.0f, -90.0f});
    auto* taskText = tasks->gameObject()->AddComponent<engine::Text>();
    taskText->set_raycastTarget(false);
    auto* taskManager = tasks->gameObject()->AddComponent<TutorialTaskManager>();
    taskManager->_taskText = taskText;
    engine::RectTransform* closing = engine::RectTransform::Create("CompleteText", hud);
    closing->set_sizeDelta({900.0f, 120.0f});
    auto* closingGroup = closing->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts fully transparent. The one group and its label are shared by the steps that show a
    // closing text, so such steps write over each other's words.
    closingGroup->set_alpha(0.0f);
    auto* closingLabel = closing->gameObject()->AddComponent<engine::Text>();
    closingLabel->set_fontSize(64.0f);
    closingLabel->set_raycastTarget(false);

    TutorialSceneParts parts;
    parts.hints = hud->transform();
    parts.triggers = engine::GameObject::Create("TutorialTriggers")->transform();
    parts.completeText = closingGroup;
    parts.completeLabel = closingLabel;

    std::vector<engine::Ref<TutorialEventQueue>> queues;
    const json list = d.contains("Queues") && d["Queues"].is_array() ? d["Queues"] : json::array();
    // Log messages count entries as they stand in the content, while left-out entries take no
    // place in the queue list. If entry 1 of three is not an object, the one logged as "queue 2"
    // ends up at index 1 of EventQueues.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& q = list[i];
        const std::string where = "queue " + std::to_string(i);
        if (!q.is_object()) {
            engine::Debug::LogError("Tutorial content: " + where + " is not an object; it is left out");
            continue;
        }
        const std::string name = TextOf(q, "name");
        engine::GameObject* go = engine::GameObject::Create(name.empty() ? "Queue" + std::to_string(i) : name);
        go->SetActive(false);  // filled when enabled, with every step in place
        auto* queue = go->AddComponent<TutorialEventQueue>();
        queue->StartPosition = Position(q, where);
        // Anything but a whole number gives 0, the tutorial terrain; 1.0 is a floating-point
        // number in JSON and so gives 0 as well.
        queue->TerrainCount =
            q.contains("TerrainCount") && q["TerrainCount"].is_number_integer() ? q["TerrainCount"].get<int>() : 0;
        queue->isRestartPositionAfterCrash = q.contains("isRestartPositionAfterCrash") &&
                                             q["isRestartPositionAfterCrash"].is_boolean() &&
                                             q["isRestartPositionAfterCrash"].get<bool>();
        // Changed for each queue, so that the steps made below become children of this queue's
        // object.
        parts.steps = go->transform();
        const json events = q.contains("Events") && q["Events"].is_array() ? q["Events"] : json::array();
        for (std::size_t e = 0; e < events.size(); ++e) {
            TutorialEvent* step = TutorialStepReader::Make(events[e], where + " step " + std::to_string(e), parts);
            // A step that could not be made is dropped here. An empty entry in the array would end
            // the queue at that point and the steps after it would never play.
            if (step != nullptr) queue->EventsArray.emplace_back(step);
        }
        // Activation runs OnEnable, which copies EventsArray into the working queue. Steps added
        // to the array after this would not be played until the queue is enabled again.
        go->SetActive(true);
        queues.emplace_back(queue);
    }
    // Only a list without queues stops the build. A queue without steps is accepted; when played
    // it completes at once and the next one follows.
    if (queues.empty()) {
        engine::Debug::LogError("Tutorial content: no queue; the tutorial has nothing to play");
        return nullptr;
    }

    engine::GameObject* host = engine::GameObject::Create("TutorialController");
    // Inactive until the references below are set, since the controller has to find its queues,
    // builders and template in place when it is enabled.
    host->SetActive(false);
    auto* controller = host->AddComponent<TutorialController>();
    controller->PlayerMouldset = mouldset;
    controller->TutorialLevelParent = tutorialRoot;
    controller->PitLevelParent = pitRoot;
    controller->TutorialLevelBuilder = tutorialBuilder;
    controller->PitLevelBuilder = pitBuilder;
    // The queues go in the order of the content, without the entries left out above.
    controller->EventQueues = queues;
    controller->EventQueueCount =
        d.contains("EventQueueCount") && d["EventQueueCount"].is_number_integer() ? d["EventQueueCount"].get<int>() : 0;
    controller->TaskManager = taskManager;
    controller->AccelerationEnabled = d.contains("AccelerationEnabled") && d["AccelerationEnabled"].is_boolean() &&
                                      d["AccelerationEnabled"].get<bool>();
    host->SetActive(true);
    return controller;
}

}  // namespace mx
