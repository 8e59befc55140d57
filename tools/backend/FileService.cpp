/*
 * Both prefixes serve the same content folder through ContentStore::Read, with the path after the
 * prefix as the file name. They differ around that read: the file store can demand a token and
 * answers 304 for a known hash, while the CDN also serves the computed manifest.
 */
#include "tools/backend/FileService.h"

#include "tools/backend/Crypto.h"
#include "tools/backend/HttpError.h"

namespace backend {
namespace {

bool EndsWith(const std::string& s, const char* suffix) {
    const std::string x(suffix);
    // The size test comes first because the subtraction would wrap for a string shorter than the
    // suffix.
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

}  // namespace

std::string FileService::ContentType(const std::string& path) {
    // Matching is case-sensitive: "a.PNG" falls through to the generic type.
    if (EndsWith(path, ".json")) return "application/json";
    if (EndsWith(path, ".png")) return "image/png";
    if (EndsWith(path, ".jpg") || EndsWith(path, ".jpeg")) return "image/jpeg";
    return "application/octet-stream";
}

void FileService::Register(Router& router) {
    router.AddPrefix("GET", "/files/", AuthMode::None, [this](RouteCall& c) { StoreFile(c); });
    router.AddPrefix("GET", "/" + ctx_.options.cdn_version + "/", AuthMode::None, [this](RouteCall& c) { CdnFile(c); });
}

void FileService::StoreFile(RouteCall& call) {
    // An empty configured token leaves the store open. Otherwise the check precedes the read, so a
    // 401 doesn't reveal whether the file exists.
    if (!ctx_.options.file_store_token.empty()) {
        const auto token = Router::BearerToken(call.request());
        if (!token || *token != ctx_.options.file_store_token) throw HttpError(401, "file store token required");
    }
    const auto data = ctx_.content.Read(call.tail());
    if (!data) throw HttpError(404, "no such file");
    const std::string hash = Crypto::Sha256Hex(*data);
    // Set before the 304 branch so both answers carry it.
    call.response().set_header("Content-Hash", hash);
    if (call.request().has_header("If-None-Match") && call.request().get_header_value("If-None-Match") == hash) {
        call.response().status = 304;
        return;
    }
    call.Raw(200, *data, ContentType(call.tail()));
}

void FileService::CdnFile(RouteCall& call) {
    // Answered before the folder is consulted, so a root file of this name is hidden here.
    if (call.tail() == "manifest.json") {
        call.Raw(200, ctx_.content.ManifestJson(), "application/json");
        return;
    }
    const auto data = ctx_.content.Read(call.tail());
    if (!data) throw HttpError(404, "no such file");
    call.Raw(200, *data, ContentType(call.tail()));
}

}  // namespace backend
