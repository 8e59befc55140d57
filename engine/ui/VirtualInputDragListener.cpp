/*
 * Relays pointer events to a component that takes drags. The type is checked when the listener is
 * set, and Target looks the component up again for each event, so one that is gone or disabled
 * gets nothing.
 */
#include "engine/ui/VirtualInputDragListener.h"

#include "engine/core/Debug.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void VirtualInputDragListener::set_Listener(Component* listener) {
    // Null passes this check and clears the listener; a component of the wrong type clears it too,
    // instead of leaving the previous one in place.
    if (listener && !dynamic_cast<IVirtualInputDraggable*>(listener)) {
        Debug::LogError("VirtualInputDragListener: the listener does not take drags");
        listener_ = nullptr;
        return;
    }
    listener_ = listener;
}

IVirtualInputDraggable* VirtualInputDragListener::Target() const {
    Component* c = listener_.Get();
    if (!c || !c->isActiveAndEnabled()) return nullptr;
    return dynamic_cast<IVirtualInputDraggable*>(c);
}

void VirtualInputDragListener::OnPointerDown(PointerEventData& e) {
    if (auto* t = Target()) t->OnPointerDown(e);
}
void VirtualInputDragListener::OnDrag(PointerEventData& e) {
    if (auto* t = Target()) t->OnDrag(e);
}
void VirtualInputDragListener::OnPointerUp(PointerEventData& e) {
    if (auto* t = Target()) t->OnPointerUp(e);
}
void VirtualInputDragListener::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

}  // namespace engine
