#pragma once

#include <string>

namespace backend {

// The answer of a request handled in-process by Backend::Handle, without a socket.
struct DirectReply {
    int status = 0;
    std::string body;
};

}  // namespace backend
