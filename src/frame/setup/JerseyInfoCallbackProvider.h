#pragma once

#include <functional>
#include <string>

namespace mx {

// The payload of the jersey edit popup (PopupType JerseyInfoEdit, shown without reuse): what the
// popup calls while the player edits the jersey number and name. SetJerseyInfo renders and stores the
// texts; SaveJerseyInfo does the same, then renders again from the stored values. Either may be empty.
struct JerseyInfoCallbackProvider {
    std::function<void(const std::string& number, const std::string& name)> SetJerseyInfo;
    std::function<void(const std::string& number, const std::string& name)> SaveJerseyInfo;
};

}  // namespace mx
