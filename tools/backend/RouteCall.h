#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace backend {

// One request in a handler: the parsed pieces, the authorized player and the reply helpers.
class RouteCall {
public:
    RouteCall(const httplib::Request& request, httplib::Response& response, std::string route_tail)
        : request_(request), response_(response), tail_(std::move(route_tail)) {}

    const httplib::Request& request() const { return request_; }
    httplib::Response& response() { return response_; }
    // The part of the path after a prefix route's prefix ("" for exact routes).
    const std::string& tail() const { return tail_; }

    void set_player(std::optional<std::int64_t> id) { player_ = id; }
    std::optional<std::int64_t> player() const { return player_; }
    std::int64_t PlayerId() const;  // 401 when the route ran without a player

    nlohmann::json Body() const;  // the body as a JSON object, or HttpError(400)

    // Query parameters; malformed or out-of-range values answer 400.
    std::string TextParam(const char* name, std::size_t max_len, bool required) const;
    std::int64_t IntParam(const char* name, std::int64_t min, std::int64_t max,
                          std::optional<std::int64_t> fallback = std::nullopt) const;

    void Json(int status, const nlohmann::ordered_json& body);
    void Raw(int status, std::string body, const std::string& content_type);

private:
    const httplib::Request& request_;
    httplib::Response& response_;
    std::string tail_;
    std::optional<std::int64_t> player_;
};

}  // namespace backend
