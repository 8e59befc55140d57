#pragma once

#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"

namespace backend {

// Stand-ins for the public services the game calls, so a default run reaches nothing outside the
// machine (their addresses stay settings in the game):
//  - IP geolocation: GET "/json";
//  - country flags: GET "/flags/<code>/shiny/64.png" (a doubled "/" after "flags" is accepted);
//  - profile pictures: GET "/avatars/<id>/picture" (the client adds "?type=large").
class StandInService {
public:
    explicit StandInService(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(Router& router);

private:
    void Geo(RouteCall& call);
    void Flag(RouteCall& call);
    void Avatar(RouteCall& call);

    ServiceContext& ctx_;
};

}  // namespace backend
