/*
 * Rounds both axes at construction; the vec3 form drops z and delegates, so it rounds the same
 * way.
 */
#include "src/replays/SerializableVector2.h"

#include "src/frame/MathExtension.h"

namespace mx {

SerializableVector2::SerializableVector2(float rX, float rY) : x(Round(rX)), y(Round(rY)) {}

SerializableVector2::SerializableVector2(const glm::vec3& v) : SerializableVector2(v.x, v.y) {}

float SerializableVector2::Round(float value) {
    return MathExtension::AfterDot(value, 2);
}

}  // namespace mx
