#pragma once

#include <string>
#include <string_view>

namespace engine::web {

// Percent-encodes a query value with libcurl: every byte but the unreserved ones (letters, digits,
// "-", ".", "_", "~") becomes %XX, so "&", "=", "+", "/" and spaces never change a query's meaning.
std::string EscapeQueryValue(std::string_view value);

}  // namespace engine::web
