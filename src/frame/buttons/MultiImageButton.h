#pragma once

#include "engine/ui/Button.h"

namespace mx {

// A button whose state tint reaches every active graphic of its object and children, itself included.
class MultiImageButton : public engine::Button {
public:
    MultiImageButton() = default;
    MultiImageButton(const MultiImageButton&) = default;

    bool IsPressed() const { return engine::Button::IsPressed(); }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace mx
