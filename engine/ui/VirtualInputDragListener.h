#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// What an on-screen control of the virtual-input layer implements to be driven by a drag
// listener.
class IVirtualInputDraggable {
public:
    virtual ~IVirtualInputDraggable() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

// Put on the graphic that catches the finger (a joystick's thumb or its touch area): it
// forwards pointer down, every drag move (from the press on, no threshold) and pointer up to
// its listener component.
class VirtualInputDragListener : public MonoBehaviour,
                                 public IPointerDownHandler,
                                 public IDragHandler,
                                 public IPointerUpHandler,
                                 public IInitializePotentialDragHandler {
public:
    VirtualInputDragListener() = default;
    VirtualInputDragListener(const VirtualInputDragListener&) = default;

    // `listener` must be a component implementing IVirtualInputDraggable.
    void set_Listener(Component* listener);
    Component* Listener() const { return listener_.Get(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    IVirtualInputDraggable* Target() const;
    Ref<Component> listener_;
};

}  // namespace engine
