/*
 * Makes one tutorial step from one JSON record. Make looks the record's "type" up in a table of
 * makers, creates an object under the current queue, lets the maker add the component and read the
 * fields of its kind, and then reads the fields common to all kinds. Record does the reading for
 * the makers: it checks types, falls back to defaults, finds scene objects by name and creates
 * hints and trigger volumes. Controls and other named objects must therefore exist before the
 * steps are read.
 */
#include "src/levels/tutorial/TutorialStepReader.h"

#include <functional>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "src/levels/tutorial/events/ActiveObjectEvent.h"
#include "src/levels/tutorial/events/ButtonClickEvent.h"
#include "src/levels/tutorial/events/ChangePlayerPositionEvent.h"
#include "src/levels/tutorial/events/CheckBackflipEvent.h"
#include "src/levels/tutorial/events/CompleteTutorialEvent.h"
#include "src/levels/tutorial/events/FadeEvent.h"
#include "src/levels/tutorial/events/HideUIElements.h"
#include "src/levels/tutorial/events/HideUIElementsAnimated.h"
#include "src/levels/tutorial/events/JoystickEvent.h"
#include "src/levels/tutorial/events/LoadMainMenuEvent.h"
#include "src/levels/tutorial/events/PassDistanceWithTimeEvent.h"
#include "src/levels/tutorial/events/RespawnPlayerEvent.h"
#include "src/levels/tutorial/events/SetCompleteTutorialPrefs.h"
#include "src/levels/tutorial/events/SetUIState.h"
#include "src/levels/tutorial/events/SliderClickEvent.h"
#include "src/levels/tutorial/events/StartRaceAction.h"
#include "src/levels/tutorial/events/StopBikeEvent.h"
#include "src/levels/tutorial/events/WaitForSecondsEvent.h"
#include "src/riding/TrickJoystik.h"

namespace mx {

namespace {

using json = nlohmann::json;

// The reading of one record, with where it came from for the log.
struct Record {
    // The three references are borrowed from the call of Make that created the Record. A maker may
    // use them while it runs but must not keep them in the step.
    const json& j;
    const std::string& where;
    TutorialSceneParts& parts;

    float Number(const char* key, float fallback) const {
        // A missing key is normal and takes the default silently; a value of the wrong type is
        // logged as well. "_distance": "12" is a text, so it is reported and the step gets its
        // fallback of 10.
        if (!j.contains(key)) return fallback;
        if (j[key].is_number()) return j[key].get<float>();
        engine::Debug::LogError("Tutorial content: " + where + " \"" + key + "\" is not a number; " +
                                std::to_string(fallback) + " is used");
        return fallback;
    }
    bool Flag(const char* key, bool fallback) const {
        // As with numbers, absence is silent and a wrong type is logged; 0 and 1 are not taken for
        // false and true.
        if (!j.contains(key)) return fallback;
        if (j[key].is_boolean()) return j[key].get<bool>();
        engine::Debug::LogError("Tutorial content: " + where + " \"" + key + "\" is not true or false");
        return fallback;
    }
    std::string Text(const char* key) const {
        // Unlike numbers and flags, a value of the wrong type is not logged here and looks the
        // same as a missing one.
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    }
    engine::Vector3 Position(const char* key) const {
        engine::Vector3 v(0.0f);
        // A missing position means the origin, without a message; only a malformed one is logged.
        if (!j.contains(key)) return v;
        const json& a = j[key];
        if (!a.is_array() || a.size() != 3 || !a[0].is_number() || !a[1].is_number() || !a[2].is_number()) {
            engine::Debug::LogError("Tutorial content: " + where + " \"" + key +
                                    "\" is not [x, y, z]; (0, 0, 0) is used");
            return v;
        }
        return engine::Vector3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
    }
    std::vector<std::string> Names(const char* key) const {
        std::vector<std::string> out;
        // A single name written without brackets is not a list and gives no names; entries that
        // are not texts are passed over.
        if (!j.contains(key) || !j[key].is_array()) return out;
        for (const json& n : j[key]) {
            if (n.is_string()) out.push_back(n.get<std::string>());
        }
        return out;
    }
    // The scene objects named in the list; a missing one is logged and left out.
    TutorialObjectList Objects(const char* key) const {
        TutorialObjectList out;
        for (const std::string& name : Names(key)) {
            if (engine::GameObject* go = engine::GameObject::Find(name)) {
                out.emplace_back(go);
            } else {
                engine::Debug::LogError("Tutorial content: " + where + " names no object \"" + name + "\"");
            }
        }
        return out;
    }
    template <class C>
    std::vector<engine::Ref<C>> Controls(const char* key) const {
        std::vector<engine::Ref<C>> out;
        for (const auto& go : Objects(key)) {
            // Get needs no null check, because Objects keeps only what it found. An object without
            // the wanted component is logged and left out, so the result can be shorter than the
            // list in the content.
            if (C* c = go.Get()->template GetComponent<C>()) {
                out.emplace_back(c);
            } else {
                engine::Debug::LogError("Tutorial content: " + where + " object \"" + go.Get()->name() +
                                        "\" is not a control of the kind the step asks for");
            }
        }
        return out;
    }
    // The step's hint: a text on the hint canvas, hidden until the step shows it.
    TutorialObjectList Hint() const {
        const std::string text = Text("hint");
        // With no text or no canvas the step gets an empty list, and showing or hiding it does
        // nothing.
        if (text.empty() || parts.hints == nullptr) return {};
        engine::RectTransform* r = engine::RectTransform::Create("Hint", parts.hints);
        // Anchored to the middle of the canvas and lifted by 120, so the hint stays just above the
        // centre at any canvas size.
        r->set_anchorMin({0.5f, 0.5f});
        r->set_anchorMax({0.5f, 0.5f});
        r->set_sizeDelta({900.0f, 80.0f});
        r->set_anchoredPosition({0.0f, 120.0f});
        auto* label = r->gameObject()->AddComponent<engine::Text>();
        label->set_text(text);
        label->set_fontSize(40.0f);
        label->set_raycastTarget(false);  // the control under it takes the press
        r->gameObject()->SetActive(false);
        return {engine::Ref<engine::GameObject>(r->gameObject())};
    }
    // A trigger volume across the track at "x", hidden until a step shows it.
    engine::Ref<TutorialCustomTrigger> Trigger(const json& t) const {
        // Without an "x" there is no place for the volume, so nothing is created and callers get
        // an empty reference to test for.
        if (!t.is_object() || !t.contains("x") || !t["x"].is_number()) {
            engine::Debug::LogError("Tutorial content: " + where + " has a trigger without an \"x\"");
            return {};
        }
        const float x = t["x"].get<float>();
        // A missing width, or one that is not a number, becomes 1; zero and negative widths are
        // replaced by 1 further down, so the box always has some thickness.
        const float width = t.contains("width") && t["width"].is_number() ? t["width"].get<float>() : 1.0f;
        engine::GameObject* go = engine::GameObject::Create("Trigger");
        if (parts.triggers != nullptr) go->transform()->SetParent(parts.triggers, false);
        // Switched off before the collider is added, so the volume takes no part in the physics
        // while it is being set up.
        go->SetActive(false);
        // With the box centred on its object, "x": 50 and "width": 2 cover 49 to 51 along the
        // track, -2 to 10 in height and -5 to 5 across it, enough to catch a rider in the air too.
        go->transform()->set_position({x, 4.0f, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->set_size({width > 0.0f ? width : 1.0f, 12.0f, 10.0f});
        box->set_isTrigger(true);
        return engine::Ref<TutorialCustomTrigger>(go->AddComponent<TutorialCustomTrigger>());
    }
    void Triggers(TriggerEnterEvent& step) const {
        if (j.contains("CompleteTrigger") && j["CompleteTrigger"].is_array()) {
            for (const json& t : j["CompleteTrigger"]) {
                // Malformed entries were logged by Trigger and are dropped, so the step's list
                // holds usable triggers only.
                if (auto trigger = Trigger(t); trigger.Get() != nullptr) step.CompleteTrigger.push_back(trigger);
            }
        }
        // Optional and single: without the key the step simply has no fail trigger, and no message
        // is written.
        if (j.contains("FailTrigger")) step.FailTrigger = Trigger(j["FailTrigger"]);
        // The step is kept in spite of the error, so the queue will stop at it; the message is
        // there to explain why.
        if (step.CompleteTrigger.empty())
            engine::Debug::LogError("Tutorial content: " + where + " has no complete trigger; it can never complete");
    }
};

template <class T>
using Filler = std::function<void(T&, const Record&)>;

using Maker = std::function<TutorialEvent*(engine::GameObject*, const Record&)>;

template <class T>
Maker Step(Filler<T> fill = {}) {
    // The filler is captured by value because the returned maker outlives this call: it is stored
    // in the static table. Kinds without a filler pass an empty function, which is tested before
    // use since calling it would throw.
    return [fill](engine::GameObject* go, const Record& r) -> TutorialEvent* {
        // The component is added first, so a filler can use the defaults its members start with as
        // fallbacks.
        T* step = go->AddComponent<T>();
        if (fill) fill(*step, r);
        return step;
    };
}

const std::map<std::string, Maker>& Makers() {
    // Built on the first call and shared by later ones. The keys are the exact "type" texts of the
    // content, upper and lower case included; a new kind of step needs an entry here to be
    // readable.
    static const std::map<std::string, Maker> makers = {
        {"ButtonClickEvent", Step<ButtonClickEvent>([](ButtonClickEvent& s, const Record& r) {
             // Defaults to true, unlike the pause flag below: content has to say so when the
             // button is not a UI button.
             s.isUIButton = r.Flag("isUIButton", true);
             s.NeedPause = r.Flag("NeedPause", false);
             s._buttons = r.Controls<engine::Button>("controls");
             s._objectToShow = r.Hint();
         })},
        {"SliderClickEvent", Step<SliderClickEvent>([](SliderClickEvent& s, const Record& r) {
             s.NeedPause = r.Flag("NeedPause", false);
             s.HideObjectsToShowAfterComplete = r.Flag("HideObjectsToShowAfterComplete", true);
             s._sliders = r.Controls<engine::Slider>("controls");
             s._objectToShow = r.Hint();
             s._objectToHide = r.Objects("_objectToHide");
         })},
        {"JoystickEvent", Step<JoystickEvent>([](JoystickEvent& s, const Record& r) {
             s.NeedPause = r.Flag("NeedPause", false);
             // Read as a number and cut to a whole one, so 2.7 counts as 2, a double tap. Values
             // such as 5 or -1 are logged and end as a single tap, which is also what a missing
             // key gives.
             const int type = static_cast<int>(r.Number("_eventType", 1.0f));
             if (type < 0 || type > 2)
                 engine::Debug::LogError("Tutorial content: " + r.where +
                                         " \"_eventType\" is not 0, 1 or 2; a tap is asked");
             s._eventType = type == 0   ? JoystickEvent::JoystickEventType::pointerUp
                            : type == 2 ? JoystickEvent::JoystickEventType::doubleTap
                                        : JoystickEvent::JoystickEventType::singleTap;
             // The joystick is looked up by its type, so the record needs no "controls" list for
             // this kind.
             s._trickJoystik = engine::Object::FindObjectOfType<TrickJoystik>(true);
             s._objectToShow = r.Hint();
         })},
        {"PassDistanceEvent", Step<PassDistanceEvent>([](PassDistanceEvent& s, const Record& r) {
             s._distance = r.Number("_distance", 10.0f);
             s._isOnceCachedStartPosition = r.Flag("_isOnceCachedStartPosition", false);
         })},
        {"PassDistanceWithTimeEvent",
         Step<PassDistanceWithTimeEvent>([](PassDistanceWithTimeEvent& s, const Record& r) {
             s._distance = r.Number("_distance", 10.0f);
             s._isOnceCachedStartPosition = r.Flag("_isOnceCachedStartPosition", false);
             s._time = r.Number("_time", 30.0f);
             // The countdown text is made only where there is a canvas to hold it; otherwise the
             // step's timer references stay unset. It stands at 300, well above the hints at 120,
             // so the two do not overlap.
             if (r.parts.hints != nullptr) {
                 engine::RectTransform* timer = engine::RectTransform::Create("Timer", r.parts.hints);
                 timer->set_anchoredPosition({0.0f, 300.0f});
                 timer->set_sizeDelta({300.0f, 60.0f});
                 s._timerText = timer->gameObject()->AddComponent<engine::Text>();
                 s._timerRoot = timer->gameObject();
                 // Hidden at first, as the timers of later steps would otherwise be on screen from
                 // the start.
                 timer->gameObject()->SetActive(false);
             }
         })},
        {"TriggerEnterEvent", Step<TriggerEnterEvent>([](TriggerEnterEvent& s, const Record& r) { r.Triggers(s); })},
        {"CheckBackflipEvent",
         Step<TutorialEvents::CheckBackflipEvent>([](TutorialEvents::CheckBackflipEvent& s, const Record& r) {
             // Reads the same trigger keys as TriggerEnterEvent, and so also reports a step that
             // has no complete trigger.
             r.Triggers(s);
             s.StartPosition = r.Position("StartPosition");
             // The closing text belongs to the scene and is the same object that
             // CompleteTutorialEvent receives; the step must not assume its text or alpha is
             // untouched.
             s._completeText = r.parts.completeText;
             s._text = r.parts.completeLabel;
         })},
        {"ChangePlayerPositionEvent",
         Step<ChangePlayerPositionEvent>(
             [](ChangePlayerPositionEvent& s, const Record& r) { s._position = r.Position("_position"); })},
        {"ActiveObjectEvent",
         Step<ActiveObjectEvent>([](ActiveObjectEvent& s, const Record& r) { s.Object = r.Objects("Object"); })},
        {"RespawnPlayerEvent", Step<RespawnPlayerEvent>()},
        {"FadeEvent", Step<FadeEvent>([](FadeEvent& s, const Record& r) { s.isUnfade = r.Flag("isUnfade", false); })},
        {"StopBikeEvent",
         Step<StopBikeEvent>([](StopBikeEvent& s, const Record& r) { s._delayTime = r.Number("_delayTime", 1.0f); })},
        {"WaitForSecondsEvent", Step<WaitForSecondsEvent>([](WaitForSecondsEvent& s, const Record& r) {
             s.Seconds = r.Number("Seconds", 1.0f);
         })},
        {"CompleteTutorialEvent", Step<CompleteTutorialEvent>([](CompleteTutorialEvent& s, const Record& r) {
             s._textString = r.Text("_textString");
             // In seconds or whatever unit the step applies to it, this default differs from the
             // 1.0 that StopBikeEvent uses for the same key.
             s._delayTime = r.Number("_delayTime", 1.5f);
             s._completeText = r.parts.completeText;
             s._text = r.parts.completeLabel;
         })},
        {"StartRaceAction", Step<StartRaceAction>()},
        {"SetUIState", Step<SetUIState>([](SetUIState& s, const Record& r) {
             // The member's own starting value serves as the fallback, passed through float
             // because Number works in floats. The number is turned into a ViewState without a
             // range check, so the content has to give one that exists.
             s._state = static_cast<ViewState>(static_cast<int>(r.Number("_state", static_cast<float>(s._state))));
         })},
        {"SetCompleteTutorialPrefs", Step<SetCompleteTutorialPrefs>()},
        {"LoadMainMenuEvent", Step<LoadMainMenuEvent>()},
        {"HideUIElements", Step<HideUIElements>([](HideUIElements& s, const Record& r) {
             // The two lists are read separately, and an object that cannot be found is dropped
             // from its list without affecting the rest.
             s._elementsToHide = r.Objects("_elementsToHide");
             s._elementsToShow = r.Objects("_elementsToShow");
         })},
        {"HideUIElementsAnimated", Step<HideUIElementsAnimated>()},
    };
    return makers;
}

}  // namespace

TutorialEvent* TutorialStepReader::Make(const json& record, const std::string& where, TutorialSceneParts& parts) {
    // The type is checked before anything is created, so a record that is left out leaves no
    // object behind in the scene.
    if (!record.is_object() || !record.contains("type") || !record["type"].is_string()) {
        engine::Debug::LogError("Tutorial content: " + where + " has no \"type\"; it is left out");
        return nullptr;
    }
    const std::string type = record["type"].get<std::string>();
    const auto maker = Makers().find(type);
    // A null result tells TutorialScene to leave the step out; the rest of the queue still plays.
    if (maker == Makers().end()) {
        engine::Debug::LogError("Tutorial content: " + where + " is of no known kind \"" + type + "\"; it is left out");
        return nullptr;
    }
    const Record r{record, where, parts};
    const std::string name = r.Text("name");
    // An unnamed step is called after its type, which keeps the log line written at its start
    // readable.
    engine::GameObject* go = engine::GameObject::Create(name.empty() ? type : name);
    // Parented before the maker adds the component. The queue's object is inactive while it is
    // being filled, so the step does not come to life until the whole queue is switched on.
    if (parts.steps != nullptr) go->transform()->SetParent(parts.steps, false);
    TutorialEvent* step = maker->second(go, r);
    // These fields are read after the maker has run and apply to every kind, so a filler that set
    // them would be overwritten here.
    step->EventDescription = r.Text("EventDescription");
    step->EventDescriptionEnd = r.Text("EventDescriptionEnd");
    // Absent means 0, and fractions are cut off: 2.9 becomes 2.
    step->ProgressMaxCount = static_cast<int>(r.Number("ProgressMaxCount", 0.0f));
    return step;
}

}  // namespace mx
