#include "src/race/scoring/GeneralFloat.h"

#include <cstdio>

namespace mx {

std::string GeneralFloat(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text(buffer);
    // The C locale may not be the one in force; the texts always use a dot.
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return text;
}

}  // namespace mx
