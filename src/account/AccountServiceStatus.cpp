/*
 * Maps an endpoint and a reply status to one meaning by a plain lookup without state, so the same
 * number can mean different things on different endpoints.
 */
#include "src/account/AccountServiceStatus.h"

namespace mx {

AccountServiceStatus::Meaning AccountServiceStatus::Of(Endpoint endpoint, std::int64_t status) {
    switch (endpoint) {
        case Endpoint::Auth:
            if (status == 205) return Meaning::AuthorizeAgain;
            if (status == 410) return Meaning::AuthorizeAgainErase;
            if (status == 300) return Meaning::AuthorizeAgainKeep;
            return Meaning::Record;
        case Endpoint::AuthApple:
        case Endpoint::AuthGoogle:
            if (status == 205) return Meaning::DeviceAuthorize;
            if (status == 410) return Meaning::DeviceAuthorizeErase;
            // 300 has its own meaning for the Google sign-in only; the same 300 from AuthApple
            // ends as Record.
            if (status == 300 && endpoint == Endpoint::AuthGoogle) return Meaning::OnlyLogged;
            return Meaning::Record;
        case Endpoint::LinkFacebook:
        case Endpoint::LinkApple:
        case Endpoint::LinkGoogle:
            if (status == 200) return Meaning::Linked;
            if (status == 409) return Meaning::LinkConflict;
            // Links fall back to Nothing instead of Record, so a 404 or 500 is not taken for a
            // reply to decode.
            return Meaning::Nothing;
        case Endpoint::AuthFacebook:
        case Endpoint::ServicesList:
        case Endpoint::Version:
            return Meaning::Record;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new endpoint is not handled.
    return Meaning::Record;
}

}  // namespace mx
