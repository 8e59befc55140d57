#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/auth/apple": the Apple identity token, the device id again as nonce.
struct AuthAppleRequestDTO {
    std::optional<std::string> accessToken;
    std::string nonce;
    std::string appId;
    std::string deviceId;

    static AuthAppleRequestDTO Create(std::optional<std::string> identityToken, std::string appId,
                                      std::string deviceId) {
        AuthAppleRequestDTO body;
        body.accessToken = std::move(identityToken);
        body.nonce = deviceId;
        body.appId = std::move(appId);
        body.deviceId = std::move(deviceId);
        return body;
    }
};
MX_JSON_RECORD(AuthAppleRequestDTO, accessToken, nonce, appId, deviceId)

}  // namespace mx
