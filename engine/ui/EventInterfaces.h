#pragma once

#include <string>

namespace engine {

class PointerEventData;

// The UI event handler interfaces. A component receives an event by deriving from the
// matching interface; the event system sends it to the first enabled handler found on the
// hit object or above it. (Kept together: each is one virtual.)
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Keyboard text for the selected object: `text` is this frame's typed characters (UTF-8,
// '\b' backspace, '\n' return); the flags are this frame's editing key presses.
struct KeyboardInput {
    std::string text;
    bool backspace = false, del = false, left = false, right = false, home = false, end = false, submit = false,
         escape = false;
    bool empty() const {
        return text.empty() && !backspace && !del && !left && !right && !home && !end && !submit && !escape;
    }
};
class IKeyboardInputHandler {
public:
    virtual ~IKeyboardInputHandler() = default;
    virtual void OnKeyboardInput(const KeyboardInput& k) = 0;
};

}  // namespace engine
