#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <httplib.h>

#include "tools/backend/AuthMode.h"
#include "tools/backend/BackendLog.h"
#include "tools/backend/ReplyScript.h"
#include "tools/backend/RequestLog.h"
#include "tools/backend/RouteCall.h"

namespace backend {

// Our own route table in front of cpp-httplib: records the request, applies a scripted reply when a
// test set one, checks the bearer token, runs the handler and turns every failure into a JSON error.
// Nothing thrown by a handler leaves Dispatch.
class Router {
public:
    using Handler = std::function<void(RouteCall&)>;
    using Authenticator = std::function<std::optional<std::int64_t>(std::string_view token)>;

    Router(BackendLog& log, RequestLog& requests, ReplyScript& script)
        : log_(log), requests_(requests), script_(script) {}

    void Add(const std::string& method, const std::string& path, AuthMode auth, Handler handler);
    // Matches every path that starts with `prefix`; the rest of the path is RouteCall::tail().
    void AddPrefix(const std::string& method, const std::string& prefix, AuthMode auth, Handler handler);
    void SetAuthenticator(Authenticator authenticator) { authenticator_ = std::move(authenticator); }

    void Dispatch(const httplib::Request& request, httplib::Response& response) noexcept;

    static std::optional<std::string> BearerToken(const httplib::Request& request);

private:
    struct Route {
        AuthMode auth;
        Handler handler;
    };
    struct PrefixRoute {
        std::string method, prefix;
        Route route;
    };
    void Handle(const httplib::Request& request, httplib::Response& response);
    static void Error(httplib::Response& response, int status, const std::string& message);

    BackendLog& log_;
    RequestLog& requests_;
    ReplyScript& script_;
    Authenticator authenticator_;
    std::map<std::pair<std::string, std::string>, Route> exact_;
    std::vector<PrefixRoute> prefixes_;
};

}  // namespace backend
