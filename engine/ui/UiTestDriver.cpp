/*
 * Turns test gestures into direct calls on the current event system. Input goes through one lookup
 * that refreshes layout first, and taps and drags are built from press, move and release. Without
 * an event system an error is logged and the input is dropped. A true result means that a target
 * was found, not that it reacted.
 */
#include "engine/ui/UiTestDriver.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

EventSystem* Es() {
    // A test may have just created or moved widgets, so layout is brought up to date before any
    // hit is looked for.
    Canvas::ForceUpdateCanvases();
    EventSystem* es = EventSystem::current();
    if (!es) Debug::LogError("UiTestDriver: no runtime, so no event system");
    return es;
}

}  // namespace

void UiTestDriver::Down(Vector2 p, int id) {
    if (EventSystem* es = Es()) es->PointerDown(id, p);
}
void UiTestDriver::Move(Vector2 p, int id) {
    if (EventSystem* es = Es()) es->PointerMove(id, p);
}
void UiTestDriver::Up(Vector2 p, int id) {
    if (EventSystem* es = Es()) es->PointerUp(id, p);
}
void UiTestDriver::Tap(Vector2 p, int id) {
    // Press and release each refresh layout, so the release meets whatever the press handlers
    // changed.
    Down(p, id);
    Up(p, id);
}

Vector2 UiTestDriver::CenterOf(const Component* c) {
    // Failure gives (0, 0), which is also an ordinary screen point, so callers that must tell them
    // apart check the component first.
    if (!c || !c->gameObject()) return Vector2(0.f);
    Canvas::ForceUpdateCanvases();
    return RectTransformUtility::ScreenCenter(c->gameObject()->GetComponent<RectTransform>());
}

bool UiTestDriver::Tap(const GameObject* go, int id) {
    const RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return false;
    // The tap goes to a screen point, so a widget lying over the centre can receive it instead.
    Tap(CenterOf(rt), id);
    return true;
}

bool UiTestDriver::Tap(const Component* c, int id) {
    return c && Tap(c->gameObject(), id);
}

void UiTestDriver::Drag(Vector2 from, Vector2 to, int steps, int id) {
    // Zero steps would leave no move between press and release, so there is at least one.
    if (steps < 1) steps = 1;
    Down(from, id);
    // Starts at 1 because the press is already at the start: from x 0 to 100 in 10 steps the moves
    // go to 10, 20 and so on to 100, so the release adds no jump.
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps), id);
    Up(to, id);
}

// Pointer calls go to the current event system while frames run on rt, so rt has to be the current
// runtime. No frame runs after the release; the caller steps on to see what follows, such as
// inertia.
void UiTestDriver::Drag(Runtime& rt, Vector2 from, Vector2 to, int steps, float dt, int id) {
    if (steps < 1) steps = 1;
    Down(from, id);
    rt.Step(dt);
    for (int i = 1; i <= steps; ++i) {
        Move(from + (to - from) * (static_cast<float>(i) / steps), id);
        rt.Step(dt);
    }
    Up(to, id);
}

void UiTestDriver::Type(const std::string& text) {
    KeyboardInput k;
    k.text = text;
    if (EventSystem* es = Es()) es->ProcessKeyboard(k);
}

void UiTestDriver::PressKey(KeyCode key) {
    KeyboardInput k;
    switch (key) {
        case KeyCode::Backspace:
            k.backspace = true;
            break;
        case KeyCode::Delete:
            k.del = true;
            break;
        case KeyCode::LeftArrow:
            k.left = true;
            break;
        case KeyCode::RightArrow:
            k.right = true;
            break;
        case KeyCode::Home:
            k.home = true;
            break;
        case KeyCode::End:
            k.end = true;
            break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            k.submit = true;
            break;
        case KeyCode::Escape:
            k.escape = true;
            break;
        default:
            // Other keys send nothing and report nothing.
            return;
    }
    if (EventSystem* es = Es()) es->ProcessKeyboard(k);
}

bool UiTestDriver::TypeInto(InputField* field, const std::string& text) {
    if (!field || !Tap(field)) return false;
    // The text goes to whatever the tap left selected, which is the field only if the tap reached
    // it.
    Type(text);
    return true;
}

GameObject* UiTestDriver::TopAt(Vector2 p) {
    EventSystem* es = Es();
    return es ? es->RaycastTop(p).gameObject.Get() : nullptr;
}

}  // namespace engine
