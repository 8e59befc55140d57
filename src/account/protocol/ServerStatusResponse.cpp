/*
 * Derives the server state from a status reply.
 */
#include "src/account/protocol/ServerStatusResponse.h"

#include "engine/json/JsonText.h"

namespace mx {

ServerStatusResponse::State ServerStatusResponse::Judge(std::int64_t responseCode, std::string_view text) {
    if (responseCode == 500 || responseCode == 503) return State::Down;
    if (responseCode != 200) return State::Unchanged;
    // The text is parsed only for a 200, so a body sent with a 500 or 503 is never looked at.
    const auto status = engine::json::JsonText::FromJson<ServerStatusResponse>(text);
    if (!status) return State::Unchanged;
    return status->running ? State::Running : State::Down;
}

}  // namespace mx
