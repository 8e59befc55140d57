#pragma once

#include <string>

namespace mx {

// One loading-screen tip.
struct LoadingTip {
    std::string title;
    std::string text;
};

}  // namespace mx
