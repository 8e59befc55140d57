#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/TemplateNode.h"

namespace engine {

// An object hierarchy described as data (JSON), as template assets hold it:
//   {"name": "Ramp", "layer": 8, "active": true, "tag": "Ground",
//    "transform": {"position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1]},
//    "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 1]}}],
//    "children": [ ...nodes... ]}
// Everything but "name" is optional. Unknown keys are errors here (the bundler reports
// them at build time) so typos do not silently vanish.
struct TemplateDescription {
    TemplateNode root;

    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxNodes = 100000;

    static std::optional<TemplateDescription> Parse(std::string_view json, std::string* error);

    // Names of the assets the template's fields refer to, each once, in first-use order.
    std::vector<std::string> AssetReferences() const;
};

}  // namespace engine
