#pragma once

#include <string>
#include <string_view>

namespace mx {

// The Instagram field's rule: its text is always "@" followed by what was typed with every "@" removed.
struct InstagramName {
    InstagramName() = delete;
    static std::string Apply(std::string_view typed);
};

}  // namespace mx
