/*
 * Builds a small JSON body from the address and provider name and sends it through the profile
 * server client, or does nothing when there is no client.
 */
#include "src/social/signin/SignInMail.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/web/WebRequest.h"
#include "src/account/ProfileServerCommands.h"

namespace mx {

void SignInMail::Send(const std::optional<std::string>& email, const std::string& type) {
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) return;
    nlohmann::ordered_json body;
    // A missing address is sent as an explicit null, so the key is present either way:
    // {"email":null,"type":"apple"}.
    body["email"] = email ? nlohmann::ordered_json(*email) : nlohmann::ordered_json(nullptr);
    body["type"] = type;
    client->SendMail(body.dump(), [](const engine::web::WebRequest& reply) {
        engine::Debug::Log("SendMail " + std::to_string(reply.responseCode()));
    });
}

}  // namespace mx
