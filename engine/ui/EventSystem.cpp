/*
 * Turns touches, the mouse and the keyboard into UI events. ProcessInputFrame feeds each pointer
 * into PointerDown, PointerMove and PointerUp, which raycast the canvases, update hover, and then
 * send press, drag and click events from a record kept per pointer id. The mouse uses id -1 and
 * fingers use their own ids. Keyboard input goes to the selected object, which a press can change
 * earlier in the same frame.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {
namespace {

struct Hit {
    RaycastResult result;
    int canvasIndex;
};

// State shared by the walk over one root canvas; depth counts its enabled graphics in visiting
// order, parents before children.
struct Walk {
    Vector2 point;
    int canvasIndex;
    int depth = 0;
    std::vector<Hit>* hits;
};

// Collects the graphics under the point, depth first. The sorting order, blocking and clipping are
// passed by value, so what an object changes reaches its own subtree but not its siblings.
void Visit(Transform* t, Walk& w, int sortingOrder, bool blocks, bool clipped) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting())
        sortingOrder = c->sortingOrder();
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // A group that ignores its parents starts afresh: under a group that does not block, its
        // own blocksRaycasts of true makes the subtree hittable again.
        blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : (blocks && g->blocksRaycasts());
    }
    // Clipping is never undone further down: once a mask excludes the point, the whole subtree is
    // out of reach, though the walk goes on.
    if (!clipped) {
        for (Mask* m : go->GetComponents<Mask>())
            if (!m->IsRaycastLocationValid(w.point)) clipped = true;
        for (RectMask2D* m : go->GetComponents<RectMask2D>())
            if (!m->IsRaycastLocationValid(w.point)) clipped = true;
    }
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        // The depth is taken before the filters, so graphics that cannot be hit still use up a
        // number.
        int depth = w.depth++;
        if (!blocks || clipped || !g->raycastTarget()) continue;
        if (!g->Raycast(w.point)) continue;
        RaycastResult r;
        r.gameObject = go;
        r.graphic = g;
        r.screenPosition = w.point;
        r.sortingOrder = sortingOrder;
        r.depth = depth;
        w.hits->push_back(Hit{r, w.canvasIndex});
    }
    // Loops over a copy of the child list, so it does not depend on the live list staying
    // unchanged.
    for (Transform* child : std::vector<Transform*>(t->children())) Visit(child, w, sortingOrder, blocks, clipped);
}

}  // namespace

EventSystem::EventSystem() = default;

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Current();
    return ui ? &ui->eventSystem() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<Hit> hits;
    UiSystem* ui = UiSystem::Current();
    if (!ui) return {};
    auto roots = ui->rootCanvases();
    for (size_t i = 0; i < roots.size(); ++i) {
        Walk w{point, static_cast<int>(i), 0, &hits};
        Visit(roots[i]->transform(), w, roots[i]->sortingOrder(), true, false);
    }
    // Topmost first: higher sorting order, then the later root canvas, then the greater depth.
    // With equal orders, a hit of depth 0 on the second canvas comes before one of depth 7 on the
    // first.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.result);
    return out;
}

RaycastResult EventSystem::RaycastTop(Vector2 point) const {
    auto all = RaycastAll(point);
    return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.Get() != nullptr;
}

// Finds or creates the record of a pointer. It outlives the release, which is how the next press
// can compare itself with the last one.
PointerEventData& EventSystem::Data(int pointerId) {
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    if (inserted) it->second.pointerId = pointerId;
    return it->second;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    auto it = pressed_.find(pointerId);
    return it != pressed_.end() && it->second;
}

// Forgets the pointers and the selection without sending any exit, up or deselect events. The next
// frame treats the mouse as moved and so finds its hover again.
void EventSystem::Reset() {
    pointers_.clear();
    pressed_.clear();
    selected_ = nullptr;
    mouseKnown_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    // Stored before the handlers run, so OnDeselect already sees the new selection.
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect may have selected something else; in that case this object is no longer told it
    // was selected.
    if (go && selected_.Get() == go)
        ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Sends exits from the old target upwards, then enters from the new target upwards, both stopping
// below the shared ancestor. Moving between two buttons on one panel exits the first and enters
// the second, while the panel hears nothing. A null target exits the whole old chain.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newTarget) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newTarget) return;
    // The deepest object that both chains share keeps its hover.
    Transform* common = nullptr;
    if (old && newTarget)
        for (Transform* t = old->transform(); t && !common; t = t->parent())
            if (newTarget->transform()->IsChildOf(t)) common = t;
    for (Transform* t = old ? old->transform() : nullptr; t && t != common; t = t->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(),
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = newTarget;
    // The chain is gathered before any enter handler runs, so a handler that moves objects does
    // not alter who is notified.
    std::vector<Transform*> chain;
    for (Transform* t = newTarget ? newTarget->transform() : nullptr; t && t != common; t = t->parent())
        chain.push_back(t);
    for (Transform* t : chain)
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(),
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::PointerDown(int pointerId, Vector2 point) {
    PointerEventData& data = Data(pointerId);
    // A second press without a release first ends the earlier one at its last position, so its up
    // event still arrives.
    if (IsPointerDown(pointerId)) PointerUp(pointerId, data.position);
    data.Reset();
    data.delta = point - data.position;
    data.position = point;
    data.pointerCurrentRaycast = RaycastTop(point);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    HandleEnterExit(data, hit);

    pressed_[pointerId] = true;
    data.eligibleForClick = true;
    // Enter and exit handlers above saw the jump to this point as delta; the press itself starts
    // with none.
    data.delta = Vector2(0.f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = point;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Clicking elsewhere drops the selection (a selectable that takes the press selects itself).
    GameObject* selectTarget = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    // Must come before the down event: an object that selects itself in OnPointerDown would
    // otherwise lose the selection again. Pressing inside the selected object keeps it.
    if (selectTarget != selected_.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses can still become the press target and be
    // clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    float now = Time::unscaledTime();
    // Counts quick repeated presses on one object, timed from press to press in unscaled time.
    // Presses at 10.0, 10.2 and 10.4 seconds count 1, 2 and 3; another at 10.9 starts again at 1.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Updates hover for any pointer, but drags only for one that is down and whose press found a drag
// handler.
void EventSystem::PointerMove(int pointerId, Vector2 point) {
    PointerEventData& data = Data(pointerId);
    data.delta = point - data.position;
    data.position = point;
    data.pointerCurrentRaycast = RaycastTop(point);
    // While pressed, the press keeps the hover of its own object chain only when it is still under the pointer.
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
    if (!IsPointerDown(pointerId)) return;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        Vector2 moved = point - data.pressPosition;
        float threshold = static_cast<float>(dragThreshold_);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100
        // against 100 and starts the drag. The distance is measured from the press position, so
        // slow movement adds up.
        if (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Set after the handler, so OnBeginDrag still sees dragging as false. The same move
            // can go on to send the first OnDrag.
            data.dragging = true;
        }
    }
    if (data.dragging && data.delta != Vector2(0.f)) {
        // A drag takes the press away from a different object: it gets its up, and no click.
        GameObject* press = data.pointerPress.Get();
        if (press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        // Read again because the handlers above may have cleared or destroyed the drag target.
        if ((drag = data.pointerDrag.Get()))
            ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::PointerUp(int pointerId, Vector2 point) {
    PointerEventData& data = Data(pointerId);
    if (!IsPointerDown(pointerId)) return;
    // The last stretch of movement goes through PointerMove first, so it can still start or
    // continue a drag, and that may cancel the click.
    if (point != data.position) PointerMove(pointerId, point);
    data.pointerCurrentRaycast = RaycastTop(point);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    // Read after the move, which may have taken the press away; that object has then already had
    // its up event.
    GameObject* press = data.pointerPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to land on the same click handler that took the press. Handlers
    // are told in the order up, click, end of drag.
    if (press && press == clickTarget && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Kept for the click count of the next press; it is null when a drag took the press away.
    data.lastPress = press;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
    pressed_[pointerId] = false;
    // A finger that lifts leaves whatever it was over; the mouse stays where it is.
    if (pointerId >= 0) HandleEnterExit(data, nullptr);
}

void EventSystem::Scroll(Vector2 point, Vector2 delta) {
    PointerEventData& data = Data(-1);
    // Scrolling shares the mouse's record but leaves its hover alone.
    data.position = point;
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = RaycastTop(point);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
    // Cleared so that later events of this pointer do not carry an old scroll amount.
    data.scrollDelta = Vector2(0.f);
}

void EventSystem::ProcessKeyboard(const KeyboardInput& input) {
    GameObject* go = selected_.Get();
    if (!go || input.empty()) return;
    ExecuteEvents::Execute<IKeyboardInputHandler>(go, [&](IKeyboardInputHandler& h) { h.OnKeyboardInput(input); });
}

void EventSystem::ProcessInputFrame() {
    // Fingers first: a touch device reports no mouse.
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                PointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                PointerUp(t.fingerId, t.position);
                break;
        }
    }
    if (Input::mousePresent()) {
        Vector2 pos(Input::mousePosition());
        // The first sighting of the mouse counts as a move, so an object already under it gets its
        // enter event.
        bool moved = !mouseKnown_ || pos != lastMouse_;
        lastMouse_ = pos;
        mouseKnown_ = true;
        // PointerDown updates position and hover itself, so no separate move is sent. Down is
        // handled before up, so a press and release within one frame still make a click.
        if (Input::GetMouseButtonDown(0)) {
            PointerDown(-1, pos);
        } else if (moved) {
            PointerMove(-1, pos);
        }
        if (Input::GetMouseButtonUp(0)) PointerUp(-1, pos);
        if (Input::mouseScrollDelta() != Vector2(0.f)) Scroll(pos, Input::mouseScrollDelta());
    }
    KeyboardInput k;
    k.text = Input::inputString();
    k.backspace = Input::GetKeyDown(KeyCode::Backspace);
    k.del = Input::GetKeyDown(KeyCode::Delete);
    k.left = Input::GetKeyDown(KeyCode::LeftArrow);
    k.right = Input::GetKeyDown(KeyCode::RightArrow);
    k.home = Input::GetKeyDown(KeyCode::Home);
    k.end = Input::GetKeyDown(KeyCode::End);
    k.submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    k.escape = Input::GetKeyDown(KeyCode::Escape);
    // Runs after the pointers, so text typed in the frame of a click goes to the newly selected
    // object.
    ProcessKeyboard(k);
}

}  // namespace engine
