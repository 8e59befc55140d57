#pragma once

#include <optional>
#include <string>

namespace mx {

// The e-mail address a provider returned, posted to the game service as {"email", "type"}. Best effort:
// the reply is only logged by its code.
struct SignInMail {
    SignInMail() = delete;
    static void Send(const std::optional<std::string>& email, const std::string& type);
};

}  // namespace mx
