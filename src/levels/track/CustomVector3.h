#pragma once

#include "engine/core/MathTypes.h"
#include "engine/core/QuaternionMath.h"
#include "engine/json/JsonRecord.h"

namespace mx {

// Three numbers of a track text: a local position in scene units (the track runs along +x), or Euler
// angles in degrees (z about Z, then x about X, then y about Y).
struct CustomVector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    CustomVector3() = default;
    CustomVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    explicit CustomVector3(const engine::Vector3& v) : X(v.x), Y(v.y), Z(v.z) {}

    engine::Vector3 ToPosition() const { return {X, Y, Z}; }
    engine::Quaternion ToRotation() const { return engine::QuaternionMath::Euler(X, Y, Z); }
};

MX_JSON_RECORD_ANYCASE(CustomVector3, X, Y, Z)

}  // namespace mx
