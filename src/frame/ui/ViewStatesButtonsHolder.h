#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/ui/ViewState.h"

namespace mx {

// A button that switches the scene to a menu state.
struct ViewStatesButtonsHolder {
    engine::Ref<engine::Button> Button;
    ViewState CurrentViewState = ViewState::None;
};

}  // namespace mx
