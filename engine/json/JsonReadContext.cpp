/*
 * Joins the pushed keys and indexes into a path such as items[2].id for error texts, and holds on
 * to the first failure only.
 */
#include "engine/json/JsonReadContext.h"

namespace engine::json {

bool JsonReadContext::Fail(std::string_view what) {
    if (error_.empty()) {
        std::string path = Path();
        error_ = path.empty() ? std::string(what) : path + ": " + std::string(what);
    }
    return false;
}

std::string JsonReadContext::Path() const {
    std::string out;
    for (const auto& part : path_) out += part;
    if (!out.empty() && out[0] == '.') out.erase(0, 1);
    return out;
}

}  // namespace engine::json
