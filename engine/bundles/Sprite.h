#pragma once
// A rectangle of a texture drawn as a 2D image (UI pictures, previews, icons). Sprites are
// sub-assets of their texture in a bundle and keep that texture alive.
#include <memory>

#include "engine/bundles/SpriteFrame.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Object {
public:
    Sprite(std::string name, std::shared_ptr<Texture2D> texture, const SpriteFrame& frame);
    // pivot is a fraction of the rect ((0.5, 0.5) is the centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          const Vector4& border = Vector4(0.0f));

    Texture2D* texture() const { return texture_.get(); }
    const std::shared_ptr<Texture2D>& sharedTexture() const { return texture_; }
    const Rect& rect() const { return frame_.rect; }
    const Rect& textureRect() const { return frame_.rect; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return frame_.pivot * frame_.rect.size(); }
    const Vector2& normalizedPivot() const { return frame_.pivot; }
    float pixelsPerUnit() const { return frame_.pixelsPerUnit; }
    const Vector4& border() const { return frame_.border; }
    // Size in world units.
    Vector2 size() const { return frame_.rect.size() / frame_.pixelsPerUnit; }

private:
    std::shared_ptr<Texture2D> texture_;
    SpriteFrame frame_;
};

}  // namespace engine
