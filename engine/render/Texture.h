/*
 * Holds the size and sampling state that concrete image types share. Size has no public setter,
 * because a derived type has to change it together with its pixels.
 */
#pragma once
// Base of every image asset: size, sampling settings and a name.
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Object {
public:
    ~Texture() override = default;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(TextureWrapMode m) { wrapMode_ = m; }
    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode m) { filterMode_ = m; }

protected:
    // Protected, so a plain Texture cannot be created; the size stays 0x0 until a derived type
    // fills it in.
    Texture() = default;
    int width_ = 0;
    int height_ = 0;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
};

}  // namespace engine
