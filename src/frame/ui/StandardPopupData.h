#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace mx {

// The options of a yes/no popup; every field is optional.
struct StandardPopupData {
    std::function<void()> NoButtonCallback;    // run when the no button is clicked
    std::function<void()> YesButtonCallback;   // run when the yes button is clicked
    std::optional<std::string> YesButtonText;  // replaces the yes button's label
    std::optional<std::string> NoButtonText;   // carried along; the no label stays as the template has it
    // Callback i runs with the template's optional object i (to switch icons, set texts and the like).
    std::vector<std::function<void(engine::Object*)>> OptionalCallbacks;
};

}  // namespace mx
