/*
 * Builds sprites from a texture and a frame; Create packs its loose arguments into a SpriteFrame
 * for the constructor.
 */
#include "engine/bundles/Sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, const SpriteFrame& frame)
    : Object(std::move(name)), texture_(std::move(texture)), frame_(frame) {
    // size() divides by this value, so zero or less becomes 100.
    if (frame_.pixelsPerUnit <= 0.0f) frame_.pixelsPerUnit = 100.0f;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    SpriteFrame frame;
    frame.rect = rect;
    frame.pivot = pivot;
    frame.pixelsPerUnit = pixelsPerUnit;
    frame.border = border;
    // Read before `texture` is moved from in the return statement.
    std::string name = texture ? texture->name() : std::string();
    return std::make_shared<Sprite>(std::move(name), std::move(texture), frame);
}

}  // namespace engine
