#pragma once

#include <stdexcept>
#include <string>

namespace backend {

// Thrown by a route handler to answer a client error; the router turns it into
// {"success":false,"error":...} with the status, and the transaction that was open rolls back.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

}  // namespace backend
