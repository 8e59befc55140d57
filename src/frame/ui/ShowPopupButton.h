#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/ui/PopupType.h"

namespace mx {

// A button that opens the template popup of a PopupType (one shown without options, not held for reuse).
// The request names no class, so any open popup shown without options answers it and is brought to the
// front instead.
class ShowPopupButton : public engine::MonoBehaviour {
public:
    ShowPopupButton() = default;
    ShowPopupButton(const ShowPopupButton&) = default;

    void OnEnable() override;
    void OnDisable() override;

    void set_button(engine::Button* button) { _button = button; }
    void set_type(PopupType type) { _type = type; }

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    PopupType _type = PopupType::None;
};

}  // namespace mx
