#pragma once

#include "engine/core/Color.h"
#include "engine/curves/GradientAlphaKey.h"
#include "engine/curves/GradientColorKey.h"
#include "engine/curves/GradientMode.h"

#include <vector>

namespace engine {

// A colour ramp over 0..1: colour keys give red, green and blue, alpha keys give alpha.
// A new gradient is opaque white throughout.
class Gradient {
public:
    Gradient();

    Color Evaluate(float time) const;

    // Keys are sorted by time; an empty list resets that channel to its default (white / 1).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    void set_colorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void set_alphaKeys(std::vector<GradientAlphaKey> keys);

    GradientMode mode() const { return mode_; }
    void set_mode(GradientMode m) { mode_ = m; }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
