/*
 * Bakes the gradient into a one-row texture and publishes it to all shaders.
 */
#include "src/presentation/lighting/ColorFogController.h"

#include <vector>

#include "engine/render/Shader.h"

namespace mx {

void ColorFogController::OnEnable() {
    EvaluateFogTexture();
}

// The texture is a snapshot: after changing fogGradient, call this again or the shaders keep the
// old colours.
void ColorFogController::EvaluateFogTexture() {
    // Created once; later calls refill the same texture, so holders of FogTexture() see the new
    // colours.
    if (!_texture) {
        _texture = engine::Texture2D::Create(Width, 1, engine::TextureFormat::RGBA32);
        _texture->set_wrapMode(engine::TextureWrapMode::Clamp);
    }
    std::vector<engine::Color32> pixels(Width);
    // The gradient's end colour is never sampled: the last pixel is at 63 / 64.
    for (int i = 0; i < Width; ++i)
        pixels[static_cast<std::size_t>(i)] = fogGradient.Evaluate(static_cast<float>(i) / Width).ToColor32();
    _texture->SetPixels32(pixels);
    _texture->Apply();
    engine::Shader::SetGlobalTexture(TextureName, _texture);
}

}  // namespace mx
