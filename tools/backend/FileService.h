#pragma once

#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"

namespace backend {

// The file store and the CDN over the content folder.
//  - File store: GET "/files/<store path>" (for example "/files/json/mx_main_json.json") answers the
//    bytes with "Content-Hash" (SHA-256 hex of the contents) and honours "If-None-Match" with 304, so
//    a client can tell an unchanged file from a new one.
//  - CDN: GET "/<version>/manifest.json" answers the manifest computed at start; GET
//    "/<version>/<store path>" answers the file.
class FileService {
public:
    explicit FileService(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(Router& router);

    static std::string ContentType(const std::string& path);

private:
    void StoreFile(RouteCall& call);
    void CdnFile(RouteCall& call);

    ServiceContext& ctx_;
};

}  // namespace backend
