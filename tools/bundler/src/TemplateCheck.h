#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tools::bundler {

// Build-time check of a data template (the JSON hierarchy the engine instantiates:
// name, active, layer (a number), tag, position, rotation or quaternion, scale, components by type
// name with "enabled" and "fields", children). Shape errors stop the build; unknown keys
// are warnings, so a typo is seen without blocking keys a newer engine reads.
struct TemplateCheck {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    // Every text found in component fields, each once: the candidates for references to
    // other assets of the bundle (a name, or {"asset": "name"}).
    std::vector<std::string> fieldTexts;
    // Names given as {"asset": "name"}: these must exist in the bundle.
    std::vector<std::string> assetReferences;

    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxNodes = 100000;

    static TemplateCheck Run(std::string_view json);
};

}  // namespace tools::bundler
