#pragma once
// Software copies between images (what the GPU blit does in a visual build).
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Graphics {
public:
    // Scales source onto the whole destination with bilinear sampling.
    static void Blit(const Texture2D& source, RenderTexture& dest);
    static void Blit(const RenderTexture& source, RenderTexture& dest);
};

}  // namespace engine
