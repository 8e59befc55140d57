#pragma once

#include <string>
#include <utility>
#include <vector>

namespace backend {

// A reply a test puts in place of a route's own answer.
struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace backend
