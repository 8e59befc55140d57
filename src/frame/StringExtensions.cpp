#include "src/frame/StringExtensions.h"

namespace mx {

std::string StringExtensions::SubstringFirstSlash(std::string_view text) {
    if (!text.empty() && text.front() == '/') text.remove_prefix(1);
    return std::string(text);
}

}  // namespace mx
