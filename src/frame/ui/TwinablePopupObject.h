#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/frame/ui/TwinablePopup.h"
#include "src/frame/ui/TwinablePopupType.h"

namespace mx {

// One scene popup of TwinablePopupsActions. Only these indices bind: _transforms 0 the root that is
// switched on and off, 1 the body that scales; _images 0 the backdrop that fades; PopupButtons 0 the no
// button, 1 the yes button.
struct TwinablePopupObject {
    TwinablePopup _popup = TwinablePopup::None;
    TwinablePopupType _popupType = TwinablePopupType::None;
    std::vector<engine::Ref<engine::Transform>> _transforms;
    std::vector<engine::Ref<engine::Image>> _images;
    std::vector<engine::Ref<engine::Button>> PopupButtons;
    std::vector<engine::Ref<engine::Button>> HidePopupButtons;  // empty entries allowed
    std::vector<engine::Ref<engine::Object>> OptionalObjects;
};

}  // namespace mx
