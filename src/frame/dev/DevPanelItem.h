#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace mx {

// One tool of the developer panel: its button and its input fields.
struct DevPanelItem {
    engine::Ref<engine::Button> InvokeButton;
    std::vector<engine::Ref<engine::InputField>> InputFields;
};

}  // namespace mx
