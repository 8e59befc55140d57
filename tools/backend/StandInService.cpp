/*
 * Answers geolocation, flag and picture requests from local data: the first from the options, the
 * images as placeholders made from a text key. Register ties the routes to their handlers without
 * authentication, and the image handlers check the path's tail and answer 404 for a shape they do
 * not accept.
 */
#include "tools/backend/StandInService.h"

#include <cctype>

#include "tools/backend/HttpError.h"
#include "tools/backend/PngImage.h"

namespace backend {

void StandInService::Register(Router& router) {
    // The handlers capture this, so the service must outlive the router's use of them.
    router.Add("GET", "/json", AuthMode::None, [this](RouteCall& c) { Geo(c); });
    router.AddPrefix("GET", "/flags/", AuthMode::None, [this](RouteCall& c) { Flag(c); });
    router.AddPrefix("GET", "/avatars/", AuthMode::None, [this](RouteCall& c) { Avatar(c); });
}

void StandInService::Geo(RouteCall& call) {
    nlohmann::ordered_json reply;
    reply["status"] = "success";
    reply["country"] = ctx_.options.geo_country;
    reply["countryCode"] = ctx_.options.geo_country_code;
    reply["city"] = ctx_.options.geo_city;
    reply["query"] = call.request().remote_addr.empty() ? "127.0.0.1" : call.request().remote_addr;
    call.Json(200, reply);
}

void StandInService::Flag(RouteCall& call) {
    std::string tail = call.tail();
    // One leading slash is dropped, so "/de/shiny/64.png" and "de/shiny/64.png" both give the code
    // "de".
    if (!tail.empty() && tail.front() == '/') tail.erase(0, 1);
    const std::string suffix = "/shiny/64.png";
    // A tail equal to the suffix is refused too, as its code would be empty; the size test also
    // keeps the subtraction from wrapping.
    if (tail.size() <= suffix.size() || tail.compare(tail.size() - suffix.size(), suffix.size(), suffix) != 0)
        throw HttpError(404, "no such flag");
    std::string code = tail.substr(0, tail.size() - suffix.size());
    if (code.size() < 2 || code.size() > 3) throw HttpError(404, "no such flag");
    for (char& c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) throw HttpError(404, "no such flag");
        // Lower-casing gives "DE" and "de" the same key, "flag:de", and so the same image.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    call.Raw(200, PngImage::Placeholder("flag:" + code, 64), "image/png");
}

void StandInService::Avatar(RouteCall& call) {
    const std::string& tail = call.tail();
    const std::string suffix = "/picture";
    if (tail.size() <= suffix.size() || tail.compare(tail.size() - suffix.size(), suffix.size(), suffix) != 0)
        throw HttpError(404, "no such picture");
    const std::string id = tail.substr(0, tail.size() - suffix.size());
    if (id.size() > 128) throw HttpError(404, "no such picture");
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            throw HttpError(404, "no such picture");
    call.Raw(200, PngImage::Placeholder("avatar:" + id, 128), "image/png");
}

}  // namespace backend
