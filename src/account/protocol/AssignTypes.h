#pragma once

namespace mx {

// How a metric changes its counter; sent by name.
enum class AssignTypes { inc = 0, dec = 1, set = 2 };

// "inc", "dec" or "set"; "inc" for a value outside the list.
inline const char* ToString(AssignTypes type) {
    switch (type) {
        case AssignTypes::inc:
            return "inc";
        case AssignTypes::dec:
            return "dec";
        case AssignTypes::set:
            return "set";
    }
    return "inc";
}

}  // namespace mx
