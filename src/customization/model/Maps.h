#pragma once

#include <memory>

#include "engine/render/Texture2D.h"

namespace mx {

// The texture maps of one texture palette; a clone shares the textures.
struct Maps {
    std::shared_ptr<engine::Texture2D> Diffuse;
    std::shared_ptr<engine::Texture2D> Metallic;
    std::shared_ptr<engine::Texture2D> Normal;
    std::shared_ptr<engine::Texture2D> Occlusion;

    Maps Clone() const { return *this; }
};

}  // namespace mx
