#pragma once

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <vector>

namespace engine {

class GameObject;

// Turns pointer and keyboard input into UI events, one Runtime's worth (reach it with
// EventSystem::current()). Every frame the UI system feeds it the mouse and touches of
// Input (mouse is pointer -1, a finger its finger id); tests may call PointerDown / Move /
// Up and ProcessKeyboard directly, which is exactly what that frame step does.
//
// Routing follows the usual rules: the down goes to the first down handler at or above the
// top-most raycast target (or, failing that, to the click handler there); the up goes back
// to that object; a click follows when the up lands on the same click handler and no drag
// took over. A drag starts once the pointer moved pixelDragThreshold pixels from the press,
// on the first drag handler above the press; it gets begin, drag (each move) and end.
// Raycasts see graphics with raycastTarget on, inside every Mask / RectMask2D above them and
// not under a CanvasGroup that stops blocking raycasts; the highest canvas sorting order
// wins, then the later-drawn (later in hierarchy order) graphic.
class EventSystem {
public:
    EventSystem();

    // The event system of the current runtime (null without a runtime).
    static EventSystem* current();

    int pixelDragThreshold() const { return dragThreshold_; }
    void set_pixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the previous object (OnDeselect) and selects the new one (OnSelect).
    void SetSelectedGameObject(GameObject* go);

    // All targets under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    RaycastResult RaycastTop(Vector2 screenPoint) const;
    // Whether pointer `pointerId` is over a UI target now.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    void PointerDown(int pointerId, Vector2 screenPoint);
    void PointerMove(int pointerId, Vector2 screenPoint);
    void PointerUp(int pointerId, Vector2 screenPoint);
    void Scroll(Vector2 screenPoint, Vector2 delta);
    void ProcessKeyboard(const KeyboardInput& input);
    // The frame step: Input's mouse, touches and keyboard as events.
    void ProcessInputFrame();

    // The live data of a pointer, or null when it is not known.
    const PointerEventData* GetPointer(int pointerId) const;
    bool IsPointerDown(int pointerId) const;
    void Reset();

private:
    PointerEventData& Data(int pointerId);
    void HandleEnterExit(PointerEventData& data, GameObject* newTarget);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> pressed_;
    Ref<GameObject> selected_;
    int dragThreshold_ = 10;
    Vector2 lastMouse_{0.f};
    bool mouseKnown_ = false;
};

}  // namespace engine
