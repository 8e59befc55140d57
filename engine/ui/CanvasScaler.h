#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace engine {

// Picks the scale factor of the canvas on the same object.
// ScaleWithScreenSize with MatchWidthOrHeight blends the width and height ratios to the
// reference resolution on a log scale (0 follows the width, 1 the height); Expand takes the
// smaller ratio, Shrink the larger.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void set_uiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(Vector2 v);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void set_screenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
    float matchWidthOrHeight() const { return match_; }
    void set_matchWidthOrHeight(float v);
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float v) { scaleFactor_ = v > 0.f ? v : 1.f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
    float physicalUnitDpi() const { return physicalDpi_; }
    void set_physicalUnitDpi(float v) { physicalDpi_ = v > 0.f ? v : 96.f; }

    float ComputeScaleFactor(Vector2 screenSize, float screenDpi) const;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800.f, 600.f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.f;
    float scaleFactor_ = 1.f;
    float referencePixelsPerUnit_ = 100.f;
    float physicalDpi_ = 96.f;
};

}  // namespace engine
