#pragma once

#include <string>
#include <utility>
#include <vector>

namespace backend {

// One request as the server received it, for tests that check what a client sent.
struct RecordedRequest {
    std::string method;
    std::string path;    // decoded path without the query
    std::string target;  // path with query, exactly as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int status = 0;  // what the server answered

    bool HasHeader(const std::string& name) const;
    std::string Header(const std::string& name) const;  // "" when absent; names compare case-insensitively
};

}  // namespace backend
