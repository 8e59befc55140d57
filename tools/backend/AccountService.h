#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "tools/backend/Accounts.h"
#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"
#include "tools/backend/TokenCache.h"

namespace backend {

// The account service: device and social authorization, social links, the service list and the
// needed app version. Repeat answers come where a real service would give them:
//  - "/auth" with a device hash that does not match the device's: 300 (keep) when the old player is
//    reachable through a social link, else 410 (erase);
//  - "/auth" with a social credential the service does not know: 410;
//  - "/auth" with a flag that has nothing to act on (erase without a conflict, both flags): 205;
//  - "/auth/apple" and "/auth/gsi" for a social account no player has: 205 (sign in the device);
//  - a link to a social account another player owns, without erase: 409.
class AccountService {
public:
    explicit AccountService(ServiceContext& ctx) : ctx_(ctx), accounts_(ctx) {}

    void Register(Router& router);
    std::optional<std::int64_t> Authenticate(std::string_view token) const;

private:
    void DeviceAuth(RouteCall& call);
    void SocialAuth(RouteCall& call, SocialNetwork network);
    void Link(RouteCall& call, SocialNetwork network);
    void ServiceList(RouteCall& call);
    void Version(RouteCall& call);

    ServiceContext& ctx_;
    Accounts accounts_;
    mutable TokenCache tokens_;
};

}  // namespace backend
