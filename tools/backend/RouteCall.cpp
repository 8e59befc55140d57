/*
 * Gives handlers checked access to a request and writes their replies. Bad input is reported by
 * throwing HttpError, which Router::Dispatch turns into a JSON answer, so handlers need no error
 * paths of their own for it.
 */
#include "tools/backend/RouteCall.h"

#include <charconv>

#include "tools/backend/HttpError.h"
#include "tools/backend/JsonBody.h"

namespace backend {

std::int64_t RouteCall::PlayerId() const {
    if (!player_) throw HttpError(401, "authorization required");
    return *player_;
}

nlohmann::json RouteCall::Body() const {
    return JsonBody::ParseObject(request_.body);
}

std::string RouteCall::TextParam(const char* name, std::size_t max_len, bool required) const {
    if (!request_.has_param(name)) {
        if (required) throw HttpError(400, std::string("missing query parameter ") + name);
        return {};
    }
    std::string v = request_.get_param_value(name);
    // Counts bytes, not characters. The loop below uses unsigned char so that UTF-8 bytes from
    // 0x80 up do not compare as negative.
    if (v.size() > max_len) throw HttpError(400, std::string(name) + " is too long");
    for (unsigned char c : v)
        if (c < 0x20) throw HttpError(400, std::string(name) + " holds control characters");
    return v;
}

std::int64_t RouteCall::IntParam(const char* name, std::int64_t min, std::int64_t max,
                                 std::optional<std::int64_t> fallback) const {
    // An empty value counts as absent. The fallback is returned without a range check.
    if (!request_.has_param(name) || request_.get_param_value(name).empty()) {
        if (fallback) return *fallback;
        throw HttpError(400, std::string("missing query parameter ") + name);
    }
    const std::string v = request_.get_param_value(name);
    std::int64_t out = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // from_chars stops at the first character it cannot use, so "12x" is caught by the end test.
    // Leading spaces and a plus sign are refused too.
    if (ec != std::errc() || end != v.data() + v.size())
        throw HttpError(400, std::string(name) + " must be an integer");
    if (out < min || out > max) throw HttpError(400, std::string(name) + " is out of range");
    return out;
}

void RouteCall::Json(int status, const nlohmann::ordered_json& body) {
    response_.status = status;
    // With `replace`, invalid UTF-8 in stored text becomes a replacement character; the default
    // handler would throw.
    response_.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void RouteCall::Raw(int status, std::string body, const std::string& content_type) {
    response_.status = status;
    response_.set_content(std::move(body), content_type.c_str());
}

}  // namespace backend
