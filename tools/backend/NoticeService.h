/*
 * Declares the service for these routes, which share one ServiceContext held by reference; the
 * context must outlive the service.
 */
#pragma once

#include <cstdint>

#include "tools/backend/NewsItem.h"
#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"

namespace backend {

// "/config", "/status", "/news", "/metrics", "/email" and "/push_id".
class NoticeService {
public:
    explicit NoticeService(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(Router& router);

    // Bypasses the router: stores the item directly and returns its new id.
    std::int64_t AddNews(const NewsItem& item);

private:
    void Config(RouteCall& call);
    void Status(RouteCall& call);
    void News(RouteCall& call);
    void Metrics(RouteCall& call);
    void Email(RouteCall& call);
    void PushId(RouteCall& call);

    ServiceContext& ctx_;
};

}  // namespace backend
