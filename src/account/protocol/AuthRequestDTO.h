#pragma once

#include <string>
#include <utility>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/auth": every value a text, every key present. Exactly one of deviceHash and
// socialAuthHash carries the credential, the other is "". The flags are "True" when asked, else "".
struct AuthRequestDTO {
    std::string appId;
    std::string deviceId;
    std::string deviceHash;
    std::string socialAuthHash;
    std::string eraseData;
    std::string keepData;

    static constexpr const char* kTrue = "True";

    // credentialIsSocial: the credential is the stored social hash ("SocHash"), else the device hash.
    static AuthRequestDTO Create(std::string appId, std::string deviceId, const std::string& credential,
                                 bool credentialIsSocial, bool eraseData, bool keepData) {
        AuthRequestDTO body;
        body.appId = std::move(appId);
        body.deviceId = std::move(deviceId);
        (credentialIsSocial ? body.socialAuthHash : body.deviceHash) = credential;
        body.eraseData = eraseData ? kTrue : "";
        body.keepData = keepData ? kTrue : "";
        return body;
    }
};
MX_JSON_RECORD(AuthRequestDTO, appId, deviceId, deviceHash, socialAuthHash, eraseData, keepData)

}  // namespace mx
