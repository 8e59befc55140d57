#pragma once

#include <cstdint>

namespace mx {

// What a reply status of the account service means, endpoint by endpoint. The reactions belong to the
// profile manager; this is only the wire's vocabulary, so every caller reads a status the same way.
class AccountServiceStatus {
public:
    AccountServiceStatus() = delete;

    enum class Endpoint {
        Auth,
        AuthFacebook,
        AuthApple,
        AuthGoogle,
        LinkFacebook,
        LinkApple,
        LinkGoogle,
        ServicesList,
        Version
    };

    enum class Meaning {
        Record,                // decode the reply record (authorized only when its success is true)
        AuthorizeAgain,        // "/auth" 205: post "/auth" again with both flags ""
        AuthorizeAgainErase,   // "/auth" 410: post "/auth" again with eraseData "True"
        AuthorizeAgainKeep,    // "/auth" 300: post "/auth" again with keepData "True"
        DeviceAuthorize,       // social sign-in 205: authorize the device instead, flags ""
        DeviceAuthorizeErase,  // social sign-in 410: authorize the device with eraseData "True"
        OnlyLogged,            // "/auth/gsi" 300
        Linked,                // link 200: decode FBLinkResponse, keep its socialAuthHash
        LinkConflict,          // link 409: the social account belongs to another player
        Nothing,               // link 404 and every other link status
    };

    static Meaning Of(Endpoint endpoint, std::int64_t status);
};

}  // namespace mx
