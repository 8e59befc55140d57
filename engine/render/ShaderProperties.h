#pragma once
// Named values set on a material or a property block, keyed by property id.
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

struct ShaderProperties {
    std::map<int, std::shared_ptr<Texture>> textures;  // a present key with null means "set to none"
    std::map<int, Color> colors;
    std::map<int, float> floats;
    std::map<int, Vector4> vectors;
    std::map<int, std::vector<Vector4>> vectorArrays;

    bool empty() const {
        return textures.empty() && colors.empty() && floats.empty() && vectors.empty() && vectorArrays.empty();
    }
    void clear() { *this = ShaderProperties{}; }
};

}  // namespace engine
