#pragma once

#include <string>
#include <string_view>

namespace mx {

class StringExtensions {
public:
    StringExtensions() = delete;

    // Makes a content path relative before it is joined to a base: one leading "/" is dropped.
    static std::string SubstringFirstSlash(std::string_view text);
};

}  // namespace mx
