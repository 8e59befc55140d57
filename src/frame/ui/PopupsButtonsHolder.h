#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/ui/PopupType.h"

namespace mx {

// A button that calls a popup panel of the scene.
struct PopupsButtonsHolder {
    engine::Ref<engine::Button> Button;
    PopupType CurrentPopupType = PopupType::None;
};

}  // namespace mx
