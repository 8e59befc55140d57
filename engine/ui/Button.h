#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that raises onClick on a click (press and release on it without a drag
// taking over) while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code, with the same checks as a tap.
    void Press();
};

}  // namespace engine
