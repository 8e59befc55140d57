#pragma once

#include <string>

namespace engine::json {

// Outcome of a JSON job run off the main thread.
struct JsonTaskResult {
    bool ok = false;
    std::string text;   // the JSON text (serialisation) or the source text (parse)
    std::string error;  // why it failed; empty on success
};

}  // namespace engine::json
