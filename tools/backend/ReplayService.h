#pragma once

#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"

namespace backend {

// "/replay": stores a player's runs and answers one opponent for a series. The opponent is another
// player with runs on the track, division and discipline (the asked bike preferred), the one whose
// trophy total is closest to the asking player's. Slots 1-2 hold the opponent's latest runs on the
// track, slots 3-4 their sudden-death runs (path 0, then path 1), each slot falling back to the one
// before it so the first three are always filled. No opponent answers 404 with an error record.
class ReplayService {
public:
    static constexpr int kKeptRunsPerSlot = 4;

    explicit ReplayService(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(Router& router);

private:
    void PostReplay(RouteCall& call);
    void GetReplay(RouteCall& call);

    ServiceContext& ctx_;
};

}  // namespace backend
