#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/SdfText.h"

namespace mx {

// Renders the jersey number and name into a 256 x 256 texture through its own camera: the texts are
// laid out on the jersey template, the camera renders them once, and a frame and 0.1 s later the
// pixels are read into a new texture handed to the caller.
class SdftextToTexture : public engine::MonoBehaviour {
public:
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    static constexpr int kSize = 256;

    SdftextToTexture() = default;
    SdftextToTexture(const SdftextToTexture&) = default;

    // The component that woke last, while it exists.
    static SdftextToTexture* Instance() { return _instance.Get(); }

    engine::Ref<engine::SdfText> NumberText;
    engine::Ref<engine::SdfText> NameText;
    engine::Ref<engine::Camera> camera;

    // The name is shown in upper case. The callback may be empty.
    void TextToTexture(const std::string& number, const std::string& name, TextureCallback callback);

    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return _renderTexture; }
    int captures() const { return _captures; }

    void Awake() override;

private:
    engine::Routine Capture(TextureCallback callback);

    std::shared_ptr<engine::RenderTexture> _renderTexture;
    int _captures = 0;

    static inline engine::Ref<SdftextToTexture> _instance;
};

}  // namespace mx
