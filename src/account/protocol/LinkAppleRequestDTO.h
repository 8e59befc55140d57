/*
 * Builds the Apple link request and maps it to and from JSON by hand, because eraseData travels as
 * text and only when it is set. Create fills the body from the caller's values, MxJsonWrite turns
 * it into an object, and MxJsonRead takes the same keys back.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"

namespace mx {

// Body of POST "/link/apple": as the other links, with the device id as nonce after deviceId.
struct LinkAppleRequestDTO {
    std::string appId;
    std::string deviceId;
    std::string nonce;
    std::string deviceHash;
    std::string socialAuthHash;
    std::optional<std::string> accessToken;
    bool eraseData = false;

    static constexpr const char* kTrue = "true";

    // Puts the one credential into socialAuthHash or deviceHash, depending on credentialIsSocial;
    // the other stays an empty string.
    static LinkAppleRequestDTO Create(std::string appId, std::string deviceId, const std::string& credential,
                                      bool credentialIsSocial, std::optional<std::string> identityToken,
                                      bool eraseData) {
        LinkAppleRequestDTO body;
        body.appId = std::move(appId);
        // Copied before deviceId is moved from on the next line; in the other order the nonce
        // would be taken from a moved-from string.
        body.nonce = deviceId;
        body.deviceId = std::move(deviceId);
        (credentialIsSocial ? body.socialAuthHash : body.deviceHash) = credential;
        body.accessToken = std::move(identityToken);
        body.eraseData = eraseData;
        return body;
    }
};

inline void MxJsonWrite(engine::json::Json& out, const LinkAppleRequestDTO& value) {
    out = engine::json::Json::object();
    engine::json::WriteField(out, "appId", value.appId);
    engine::json::WriteField(out, "deviceId", value.deviceId);
    engine::json::WriteField(out, "nonce", value.nonce);
    engine::json::WriteField(out, "deviceHash", value.deviceHash);
    engine::json::WriteField(out, "socialAuthHash", value.socialAuthHash);
    engine::json::WriteField(out, "accessToken", value.accessToken);
    // False is expressed by leaving the key out, never by writing "false".
    if (value.eraseData) engine::json::WriteField(out, "eraseData", std::string(LinkAppleRequestDTO::kTrue));
}

inline bool MxJsonRead(const engine::json::Json& in, LinkAppleRequestDTO& value, engine::json::JsonReadContext& ctx) {
    std::string erase;
    const bool ok = engine::json::ReadField(in, "appId", value.appId, ctx, false) &&
                    engine::json::ReadField(in, "deviceId", value.deviceId, ctx, false) &&
                    engine::json::ReadField(in, "nonce", value.nonce, ctx, false) &&
                    engine::json::ReadField(in, "deviceHash", value.deviceHash, ctx, false) &&
                    engine::json::ReadField(in, "socialAuthHash", value.socialAuthHash, ctx, false) &&
                    engine::json::ReadField(in, "accessToken", value.accessToken, ctx, false) &&
                    engine::json::ReadField(in, "eraseData", erase, ctx, false);
    // Only the exact text "true" sets the flag; "True" or an absent key gives false. It is
    // assigned even when an earlier field failed and the chain stopped before reaching eraseData.
    value.eraseData = erase == LinkAppleRequestDTO::kTrue;
    return ok;
}

}  // namespace mx
