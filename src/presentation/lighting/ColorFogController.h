#pragma once
// Turns the scene's fog gradient into the shaders' fog lookup: a 64 x 1 clamped texture whose pixel i is
// the gradient at i / 64, set as the global shader texture "_FogTexture" at every enable.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/curves/Gradient.h"
#include "engine/render/Texture2D.h"

namespace mx {

class ColorFogController final : public engine::MonoBehaviour {
public:
    static constexpr int Width = 64;
    static constexpr const char* TextureName = "_FogTexture";

    void OnEnable() override;
    void EvaluateFogTexture();
    const std::shared_ptr<engine::Texture2D>& FogTexture() const { return _texture; }

    engine::Gradient fogGradient;

private:
    std::shared_ptr<engine::Texture2D> _texture;
};

}  // namespace mx
