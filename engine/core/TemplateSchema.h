#pragma once
// The shape of a data template (see Template.h): every key the engine reads is checked for its
// type before anything is built. Templates arrive in downloaded bundles, so a malformed one must
// be refused as a whole (an error line, no object) rather than half-built or thrown out of the
// builder. Keys the engine does not read are left alone, so a newer bundle still loads.
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class TemplateSchema {
public:
    TemplateSchema() = delete;

    // Deeper hierarchies than this are refused: building recurses once per level.
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxObjects = 100000;
    // Nesting of the whole document, component fields included.
    static constexpr std::size_t kMaxNesting = 256;

    // Empty when the description is a well-formed template; otherwise what is wrong and where
    // ("object 'Bike/Wheels': \"quaternion\" must be an array of 4 numbers").
    static std::string Check(const nlohmann::json& description);

    // The rules for single values, shared with the reader that takes a template's text directly.
    // A position, rotation, scale or quaternion number: finite and within a float's range.
    static bool IsTransformNumber(const nlohmann::json& v);
    static bool IsTransformNumber(double v);
    // A layer: an integer 0..31.
    static bool IsLayerNumber(const nlohmann::json& v);
};

}  // namespace engine
