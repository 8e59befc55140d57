/*
 * Finds recorded headers by scanning them in stored order; when a name repeats, Header returns the
 * first value. HasHeader tells an empty header from an absent one.
 */
#include "tools/backend/RecordedRequest.h"

#include <strings.h>

namespace backend {

bool RecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return true;
    return false;
}

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return {};
}

}  // namespace backend
