/*
 * Requests a texture of the two strings and, once the callback delivers it, makes it the main
 * texture of this object's material.
 */
#include "src/frame/dev/SdfTextTextureTest.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace mx {

void SdfTextTextureTest::Test() {
    SdftextToTexture* renderer = Renderer ? Renderer.Get() : SdftextToTexture::Instance();
    if (renderer == nullptr) return;
    // Lets the callback notice that this component has gone, should the texture arrive later.
    engine::Ref<SdfTextTextureTest> self(this);
    renderer->TextToTexture(Number, Name, [self](std::shared_ptr<engine::Texture2D> texture) {
        if (!self) return;
        auto* target = self->GetComponent<engine::Renderer>();
        if (target == nullptr) return;
        if (auto material = target->material()) material->set_mainTexture(std::move(texture));
    });
}

}  // namespace mx
