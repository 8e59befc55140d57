#pragma once

#include <cstdint>
#include <string>

namespace backend {

struct NewsItem {
    std::string title, subtitle, body, link;
    std::int64_t dt = 0;  // seconds since 1970; 0 takes the current time
    bool archived = false;
};

}  // namespace backend
