#pragma once

#include <nlohmann/json.hpp>

namespace engine::json {

// The engine's JSON value. Objects keep their keys in insertion order, so records are written
// in member declaration order; never use the sorted-key json type for data we write.
using Json = nlohmann::ordered_json;

}  // namespace engine::json
