/*
 * Routes a request to its handler and turns thrown failures into JSON errors. Dispatch wraps
 * Handle, which tries a scripted reply, then exact routes, then prefixes, then checks the token
 * and runs the handler. The route tables and the authenticator have no lock, so set them up before
 * requests are dispatched.
 */
#include "tools/backend/Router.h"

#include <strings.h>

#include <nlohmann/json.hpp>

#include "tools/backend/HttpError.h"
#include "tools/backend/StoreError.h"

namespace backend {

// Adding the same method and path again replaces the earlier route.
void Router::Add(const std::string& method, const std::string& path, AuthMode auth, Handler handler) {
    exact_[{method, path}] = Route{auth, std::move(handler)};
}

// Prefixes are tried in the order added and the first match wins, so add a longer prefix before a
// shorter one that covers it.
void Router::AddPrefix(const std::string& method, const std::string& prefix, AuthMode auth, Handler handler) {
    prefixes_.push_back({method, prefix, Route{auth, std::move(handler)}});
}

// Returns nullopt without the header and "" for another scheme. Handle relies on the difference:
// the first may pass as anonymous, the second answers 401. "bearer abc" gives "abc".
std::optional<std::string> Router::BearerToken(const httplib::Request& request) {
    if (!request.has_header("Authorization")) return std::nullopt;
    const std::string value = request.get_header_value("Authorization");
    if (value.size() < 7 || strncasecmp(value.c_str(), "Bearer ", 7) != 0) return std::string();
    return value.substr(7);
}

void Router::Error(httplib::Response& response, int status, const std::string& message) {
    nlohmann::ordered_json body;
    body["success"] = false;
    body["error"] = message;
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void Router::Dispatch(const httplib::Request& request, httplib::Response& response) noexcept {
    try {
        Handle(request, response);
    } catch (const HttpError& e) {
        Error(response, e.status(), e.what());
    } catch (const StoreError& e) {
        // The details go to the log only; the client gets a fixed message.
        log_.Error(request.method + " " + request.path + ": store failure: " + e.what());
        Error(response, 500, "storage failure");
    } catch (const std::exception& e) {
        log_.Error(request.method + " " + request.path + ": " + e.what());
        Error(response, 500, "internal error");
    } catch (...) {
        log_.Error(request.method + " " + request.path + ": unknown failure");
        Error(response, 500, "internal error");
    }
    // Recorded after handling, so the status is the final one, error replies included.
    if (requests_.enabled()) {
        try {
            RecordedRequest rec;
            rec.method = request.method;
            rec.path = request.path;
            rec.target = request.target.empty() ? request.path : request.target;
            for (const auto& [k, v] : request.headers) rec.headers.emplace_back(k, v);
            rec.body = request.body;
            rec.status = response.status;
            requests_.Add(std::move(rec));
        } catch (...) {
            // Recording is a test aid; running out of memory for it must not fail the request.
        }
    }
}

void Router::Handle(const httplib::Request& request, httplib::Response& response) {
    // Comes before routing and authorization, so a script can also answer paths without a route
    // and requests without a token.
    if (auto scripted = script_.Take(request.method, request.path)) {
        response.status = scripted->status;
        for (const auto& [k, v] : scripted->headers) response.set_header(k.c_str(), v);
        if (!scripted->body.empty() || !scripted->content_type.empty())
            response.set_content(scripted->body, scripted->content_type.c_str());
        return;
    }

    const Route* route = nullptr;
    std::string tail;
    if (auto it = exact_.find({request.method, request.path}); it != exact_.end()) {
        route = &it->second;
    } else {
        for (const auto& p : prefixes_) {
            // The path must be longer than the prefix, so the tail is never empty: prefix "/a/"
            // matches "/a/b" with tail "b", but not "/a/" itself.
            if (p.method == request.method && request.path.size() > p.prefix.size() &&
                request.path.compare(0, p.prefix.size(), p.prefix) == 0) {
                route = &p.route;
                tail = request.path.substr(p.prefix.size());
                break;
            }
        }
    }
    if (!route) {
        // Only exact routes lead to 405; a prefix path asked with the wrong method answers 404.
        for (const auto& [key, r] : exact_)
            if (key.second == request.path) throw HttpError(405, "method not allowed");
        throw HttpError(404, "no such route");
    }

    RouteCall call(request, response, std::move(tail));
    if (route->auth != AuthMode::None) {
        const auto token = BearerToken(request);
        if (!token) {
            if (route->auth == AuthMode::Required) throw HttpError(401, "missing bearer token");
        } else {
            // A token that is sent must be valid even where it is optional. Without an
            // authenticator each token is refused.
            const auto player = (!token->empty() && authenticator_) ? authenticator_(*token) : std::nullopt;
            if (!player) throw HttpError(401, "invalid or expired token");
            call.set_player(player);
        }
    }
    route->handler(call);
}

}  // namespace backend
