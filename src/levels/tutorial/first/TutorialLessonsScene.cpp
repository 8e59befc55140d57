/*
 * Turns the tutorial's JSON into live scene objects, on top of a track scene that must already
 * hold a level manager. Build checks the two things it can't do without, a JSON object and that
 * manager, and returns null before it creates anything; later gaps cost a default, a log line or
 * one lesson. Small readers check the kind of a value before it is used, and further helpers make
 * the labels, panels and trigger boxes. The manager is filled while its object is inactive and
 * switched on once the lessons and camera anchors stand. The track builder's completion event then
 * starts the intro.
 */
#include "src/levels/tutorial/first/TutorialLessonsScene.h"

#include <algorithm>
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/levels/LevelManager.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/tutorial/first/CheckBackflipTutorial.h"
#include "src/levels/tutorial/first/CheckControlSidesInTutorials.h"
#include "src/levels/tutorial/first/FirstTutorial7Setup.h"
#include "src/levels/tutorial/first/TutorialScenarioManager1.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/riding/RidingLayers.h"

namespace mx {

namespace {

using json = nlohmann::json;

// A missing key and a value of another kind both give an empty string. The contains test must come
// before the index: on a const json, operator[] needs the key to be there.
std::string TextOf(const json& j, const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// Takes a JSON boolean alone: "freeze": 0 or "freeze": "false" gives the fallback, not false.
bool Flag(const json& j, const char* key, bool fallback) {
    return j.is_object() && j.contains(key) && j[key].is_boolean() ? j[key].get<bool>() : fallback;
}

// Whole numbers pass too, so 3 is read as 3.0; a number in quotes gives the fallback.
float Number(const json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

engine::Text* Label(const std::string& name, engine::RectTransform* parent, engine::Vector2 at,
                    const std::string& caption) {
    engine::RectTransform* r = engine::RectTransform::Create(name, parent);
    r->set_sizeDelta({900.0f, 100.0f});
    r->set_anchoredPosition(at);
    auto* text = r->gameObject()->AddComponent<engine::Text>();
    text->set_text(caption);
    // A label may lie over a button, as the START caption does, so it leaves pointer hits to the
    // image below.
    text->set_raycastTarget(false);
    return text;
}

// The texts of a list key, each its own hidden object.
TutorialObjectList Texts(const json& d, const char* key, engine::RectTransform* parent) {
    TutorialObjectList out;
    // An absent key or a value that isn't an array counts as an empty list, so callers get no
    // objects and no error.
    const json list = d.contains(key) && d[key].is_array() ? d[key] : json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) {
            engine::Debug::LogError(std::string("Tutorial lessons content: ") + key + " " + std::to_string(i) +
                                    " is not a text; it is left out");
            // The index goes on past a skipped entry: ["a", 5, "b"] under StartTexts gives two
            // objects, named StartTexts0 and StartTexts2.
            continue;
        }
        engine::Text* text = Label(std::string(key) + std::to_string(i), parent, {0.0f, 120.0f}, list[i]);
        // Texts start hidden because the manager turns them on one at a time.
        text->gameObject()->SetActive(false);
        out.emplace_back(text->gameObject());
    }
    return out;
}

// A trigger volume across the track at x, seen by the bike's layer.
TutorialTrigger* Trigger(const std::string& name, float x) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // With the box centred on its object, a trigger at x = 50 covers x 49.5 to 50.5, y -2 to 10
    // and z -5 to 5, so a rider in the air below 10 still meets it.
    go->transform()->set_position({x, 4.0f, 0.0f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_size({1.0f, 12.0f, 10.0f});
    box->set_isTrigger(true);
    auto* trigger = go->AddComponent<TutorialTrigger>();
    // The mask holds one bit per layer, and OnTriggerEnter tests the entering collider's layer
    // against it.
    trigger->maskMotorcycle.value = 1 << RidingLayers::Bike;
    return trigger;
}

// The position in kNames is cast straight to the enum, so the names must stand in the enum's
// order: "Landing" is at index 4 and becomes value 4. The match is exact, including case, and out
// is left as it was when nothing matches.
bool LessonType(const std::string& name, TutorialView::TutorialTypes& out) {
    static const char* const kNames[] = {"AccelBrake", "Lean",  "LeanAccelBrake", "Scrub", "Landing",
                                         "Trick",      "Tier1", "Tier2",          "Other"};
    // The bound is the length of kNames; a new type needs its name in the list and a higher bound
    // here.
    for (int i = 0; i < 9; ++i) {
        if (name == kNames[i]) {
            out = static_cast<TutorialView::TutorialTypes>(i);
            return true;
        }
    }
    return false;
}

engine::CanvasGroup* Panel(const std::string& name, engine::RectTransform* parent, const std::string& caption,
                           engine::Text** label) {
    engine::RectTransform* r = engine::RectTransform::Create(name, parent);
    r->set_sizeDelta({900.0f, 200.0f});
    auto* group = r->gameObject()->AddComponent<engine::CanvasGroup>();
    // The panel is hidden by its alpha and stays active, since the manager shows and hides it by
    // fading the group.
    group->set_alpha(0.0f);
    engine::Text* text = Label(name + "Text", r, {0.0f, 0.0f}, caption);
    // The label is handed out only if the caller asks for it; the success panel passes null.
    if (label != nullptr) *label = text;
    return group;
}

}  // namespace

TutorialScenarioManager1* TutorialLessonsScene::Build() {
    const auto text = engine::Resources::Load<engine::TextAsset>(ContentAsset);
    // Exceptions are off, so broken JSON gives a discarded value and a missing asset gives a null
    // one. Neither is an object, and the one check below catches both.
    const json description = text ? json::parse(text->text(), nullptr, false) : json();
    if (!description.is_object()) {
        engine::Debug::LogError(std::string("Tutorial lessons: \"") + ContentAsset +
                                "\" is missing or not a JSON object");
        return nullptr;
    }
    return Build(description);
}

TutorialScenarioManager1* TutorialLessonsScene::Build(const json& d) {
    LevelManager* level = engine::Object::FindObjectOfType<LevelManager>(true);
    if (level == nullptr) {
        engine::Debug::LogError("Tutorial lessons: the scene has no level manager");
        return nullptr;
    }
    // The first race waits for the intro's start button; a tutorial level's start waits for no ghost.
    level->isStartSpawn = false;
    if (InitialRaceBehaviour* start = engine::Object::FindObjectOfType<InitialRaceBehaviour>(true))
        start->isTutorialLevel = true;
    LevelBuilder* builder = engine::Object::FindObjectOfType<LevelBuilder>(true);
    // A scene without a builder is still set up; its absence is logged at the end, where the intro
    // would be hooked to it.
    if (builder != nullptr) {
        builder->_levelBundleName = TextOf(d, "level");
        builder->_backBundleName = TextOf(d, "back");
    }

    engine::GameObject* canvasObject = engine::GameObject::Create("LessonsCanvas");
    auto* canvas = canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::RectTransform* intro = engine::RectTransform::Create("Intro", canvas);

    engine::GameObject* host = engine::GameObject::Create("TutorialScenarioManager1");
    // The manager's Start subscribes once to the lessons and the button and reads the time limit,
    // so these must be in place before it runs. The object stays inactive until the end of the
    // build.
    host->SetActive(false);
    auto* manager = host->AddComponent<TutorialScenarioManager1>();
    // Only a JSON integer counts: 2 is taken, while 2.0 or "2" falls back to 0, the first entry of
    // the loader's list.
    manager->NextTutorialLvl =
        d.contains("NextTutorialLvl") && d["NextTutorialLvl"].is_number_integer() ? d["NextTutorialLvl"].get<int>() : 0;
    manager->isCrashFail = Flag(d, "isCrashFail", false);
    manager->isTutorialAfterStart = Flag(d, "isTutorialAfterStart", false);
    // The manager acts on a limit above 0 only, so the default of -1 means a run without a
    // countdown.
    manager->TimeLimit = Number(d, "TimeLimit", -1.0f);
    manager->StartTextObjs = Texts(d, "StartTexts", intro);
    manager->EndTextObjs = Texts(d, "EndTexts", intro);

    engine::RectTransform* button = engine::RectTransform::Create("StartBtn", intro);
    button->set_sizeDelta({260.0f, 90.0f});
    button->set_anchoredPosition({0.0f, -200.0f});
    button->gameObject()->AddComponent<engine::Image>();
    manager->StartBtn = button->gameObject()->AddComponent<engine::Button>();
    manager->StartBtnCaption = Label("Text", button, {0.0f, 0.0f}, "START");
    manager->TrainingInfo1 = {engine::Ref<engine::GameObject>(
        Label("TrainingInfo1", canvas, {0.0f, 300.0f}, TextOf(d, "Info"))->gameObject())};
    manager->FinishSuccessUI = Panel("FinishSuccess", canvas, "SUCCESS", nullptr);
    // The fail panel's text is kept because a backflip counter further down is given the same text
    // and panel as the manager.
    engine::Text* failText = nullptr;
    manager->FinishFailUI = Panel("FinishFail", canvas, "TRY AGAIN", &failText);
    // Without such an object UIPlayer stays empty, and the manager has no controls to show or
    // hide.
    if (engine::GameObject* controls = engine::GameObject::Find("RaceControls"))
        manager->UIPlayer = {engine::Ref<engine::GameObject>(controls)};

    engine::RectTransform* hints = engine::RectTransform::Create("Hints", canvas);
    std::vector<engine::Ref<TutorialView>> lessons;
    const json list = d.contains("Lessons") && d["Lessons"].is_array() ? d["Lessons"] : json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& l = list[i];
        const std::string where = "lesson " + std::to_string(i);
        // This value only initialises the variable; a lesson whose type isn't found is skipped
        // before it is used.
        TutorialView::TutorialTypes type = TutorialView::TutorialTypes::AccelBrake;
        if (!l.is_object() || !LessonType(TextOf(l, "type"), type)) {
            engine::Debug::LogError("Tutorial lessons content: " + where + " has no known \"type\"; it is left out");
            continue;
        }
        // The index is that of the content list, so an unnamed third entry is "Lesson2" even when
        // an earlier one was left out. The name also starts those of its hint, trigger and
        // counter.
        const std::string name = TextOf(l, "name").empty() ? "Lesson" + std::to_string(i) : TextOf(l, "name");
        auto* lesson = engine::GameObject::Create(name)->AddComponent<TutorialView>();
        lesson->TutorialType = type;
        lesson->IsFreezeTime = Flag(l, "freeze", true);
        lesson->IsRunInEnd = Flag(l, "afterRun", false);
        lesson->IsRestartable = Flag(l, "restartable", false);
        // The hint is made even when its text is empty. TutorialView::Show returns early on an
        // empty ShowTutorialUI, so without this object the lesson would neither run nor freeze
        // time.
        engine::Text* hint = Label(name + "Hint", hints, {0.0f, 200.0f}, TextOf(l, "hint"));
        hint->gameObject()->SetActive(false);
        lesson->ShowTutorialUI = {engine::Ref<engine::GameObject>(hint->gameObject())};
        // A lesson without a trigger is valid: the manager itself can show the first one after the
        // start, or one marked afterRun once the end texts are through.
        if (l.contains("trigger")) {
            if (l["trigger"].is_number()) {
                lesson->Triggers.emplace_back(Trigger(name + "Trigger", l["trigger"].get<float>()));
            } else {
                engine::Debug::LogError("Tutorial lessons content: " + where + "'s \"trigger\" is not an x");
            }
        }
        if (l.contains("backflips") && l["backflips"].is_object()) {
            const json& b = l["backflips"];
            auto* counter = lesson->gameObject()->AddComponent<CheckBackflipTutorial>();
            counter->ScenarioManager1 = manager;
            counter->TutorialView_ = lesson;
            // At least one flip is needed: 0 or -2 becomes 1, and a missing value becomes 3.
            counter->needCount = std::max(1.0f, Number(b, "needCount", 3.0f));
            counter->groundedAngle = Number(b, "groundedAngle", 90.0f);
            counter->IsFinishAfterIncrementCount = Flag(b, "finishAfterEachCount", false);
            if (b.contains("finish") && b["finish"].is_number())
                counter->Finish = Trigger(name + "Check", b["finish"].get<float>());
            engine::Text* count = Label(name + "Counter", hints, {0.0f, 120.0f}, "");
            counter->TextMP = count;
            // The counter goes into OnlyShowUI, which Show turns on and Hide leaves alone, so the
            // count stays on screen after the hint has gone.
            lesson->OnlyShowUI = {engine::Ref<engine::GameObject>(count->gameObject())};
            counter->FinishFailTxtMP = failText;
            counter->FinishFailPanel = manager->FinishFailUI;
        }
        // The list keeps the content's order, and the manager relies on it: the front lesson may
        // be shown right after the start, and the last afterRun lesson ends the level.
        lessons.emplace_back(lesson);
    }
    if (lessons.empty()) engine::Debug::LogError("Tutorial lessons content: no lesson; the run has nothing to teach");
    manager->Tutorials = lessons;

    // The throttle picture on the player's side of the screen.
    const json sides = d.contains("ControlSides") ? d["ControlSides"] : json();
    // When the content has no ControlSides, sides is null and TextOf gives empty captions; both
    // labels are still made.
    auto* sideCheck = engine::GameObject::Create("ControlSides")->AddComponent<CheckControlSidesInTutorials>();
    sideCheck->_isAccelRightActiveObjects = {engine::Ref<engine::GameObject>(
        Label("AccelRight", hints, {300.0f, -300.0f}, TextOf(sides, "AccelRight"))->gameObject())};
    sideCheck->_isAccelRightInactiveObjects = {engine::Ref<engine::GameObject>(
        Label("AccelLeft", hints, {-300.0f, -300.0f}, TextOf(sides, "AccelLeft"))->gameObject())};

    // A new player's extra end texts with the two bike pictures.
    TutorialObjectList extra = Texts(d, "ExtraEndTexts", intro);
    // Without extra texts no setup object is made, and the end texts are just those of the
    // content.
    if (!extra.empty()) {
        auto* setup = engine::GameObject::Create("FirstTutorial7Setup")->AddComponent<FirstTutorial7Setup>();
        setup->_scenarioManager1 = manager;
        setup->ExternalEndText = extra;
        engine::Text* bike2010 = Label("Showed2010", intro, {0.0f, -60.0f}, "2010");
        bike2010->gameObject()->SetActive(false);
        setup->Showed2010 = bike2010->gameObject();
        setup->Showed1975 = Label("Showed1975", intro, {0.0f, -60.0f}, "1975")->gameObject();
    }
    // The fly-ins' anchors: the start-up view and the intro-text view.
    const json anchors = d.contains("CameraAnchors") && d["CameraAnchors"].is_object() ? d["CameraAnchors"] : json();
    // These are the names the manager passes to FlyToAnchor, so both objects are made even when
    // the content gives no position.
    for (const char* anchor : {"CameraStartUp", "CameraStartText"}) {
        engine::Vector3 at(0.0f, 6.0f, -20.0f);
        // The tests run left to right: kind and size come before the elements are indexed. An
        // entry such as [1, 2] fails on size and takes (0, 6, -20), with a warning.
        if (anchors.contains(anchor) && anchors[anchor].is_array() && anchors[anchor].size() == 3 &&
            anchors[anchor][0].is_number() && anchors[anchor][1].is_number() && anchors[anchor][2].is_number()) {
            at = engine::Vector3(anchors[anchor][0].get<float>(), anchors[anchor][1].get<float>(),
                                 anchors[anchor][2].get<float>());
        } else {
            engine::Debug::LogWarning(std::string("Tutorial lessons content: no [x, y, z] for \"") + anchor +
                                      "\"; the camera looks from the start");
        }
        engine::GameObject::Create(anchor)->transform()->set_position(at);
    }
    // This comes after the anchors because the manager's Start flies to CameraStartUp at once.
    host->SetActive(true);

    // The intro begins when the track stands: it holds the rider back until the start button.
    if (builder != nullptr) {
        // The handler may be called when the manager is already gone, so it keeps a Ref and tests
        // it instead of holding the raw pointer.
        engine::Ref<TutorialScenarioManager1> held(manager);
        builder->BuildLevelComplete.Add([held] {
            engine::Debug::Log("Tutorial lessons: the track stands; the intro begins");
            if (TutorialScenarioManager1* m = held.Get()) m->RestartTutorial();
        });
    } else {
        engine::Debug::LogError("Tutorial lessons: the scene has no track builder; the intro never begins");
    }
    return manager;
}

}  // namespace mx
