#pragma once

#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"
#include "tools/backend/WeeklyLeagues.h"

namespace backend {

// "/currency", "/transactions/currency", "/currency/flush" and "/stats": balances and capacities,
// trophy decisions, transactions confirmed once by id, refill start times, and statistics kept as
// totals to which the posted changes are added.
class EconomyService {
public:
    explicit EconomyService(ServiceContext& ctx) : ctx_(ctx), leagues_(ctx) {}
    void Register(Router& router);

private:
    void GetCurrency(RouteCall& call);
    void PostCurrency(RouteCall& call);
    void PostTransactions(RouteCall& call);
    void GetFlush(RouteCall& call);
    void PostFlush(RouteCall& call);
    void GetStats(RouteCall& call);
    void PostStats(RouteCall& call);

    ServiceContext& ctx_;
    WeeklyLeagues leagues_;
};

}  // namespace backend
