#pragma once

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite
// tangent on either side of a segment makes that segment hold the left key's value (a step).
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

}  // namespace engine
