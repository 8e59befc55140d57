#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace engine {

// A texture drawn in a rectangle (avatars, flags, render targets), with a UV window.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void set_uvRect(Rect r) { uvRect_ = r; }
    // Sizes the rectangle to the visible part of the texture in pixels.
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
