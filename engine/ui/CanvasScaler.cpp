/*
 * Computes a canvas scale factor from the screen size or dpi, according to the chosen mode.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::set_referenceResolution(Vector2 v) {
    // Both sides stay at least 1 because ComputeScaleFactor divides by them.
    referenceResolution_ = Vector2(std::max(v.x, 1.f), std::max(v.y, 1.f));
}

void CanvasScaler::set_matchWidthOrHeight(float v) {
    match_ = std::clamp(v, 0.f, 1.f);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            return dpi > 0.f ? dpi / physicalDpi_ : 1.f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // The logarithms below need positive ratios.
    if (screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    float wr = screen.x / referenceResolution_.x;
    float hr = screen.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
            return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 with
    // match 0.5 give logs 1 and -1, their middle 0, and so a factor of 1.
    float logW = std::log2(wr);
    float logH = std::log2(hr);
    return std::pow(2.f, logW + (logH - logW) * match_);
}

}  // namespace engine
