#include "src/frame/MathExtension.h"

#include "engine/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace mx {

bool MathExtension::Approximately(float a, float b, float allowedDifference) {
    return std::fabs(a - b) <= allowedDifference;
}

bool MathExtension::Approximately(const glm::vec3& a, const glm::vec3& b, float allowedDifference) {
    return Approximately(a.x, b.x, allowedDifference) && Approximately(a.y, b.y, allowedDifference) &&
           Approximately(a.z, b.z, allowedDifference);
}

bool MathExtension::ApproximatelyAND(const glm::vec3& a, const glm::vec3& b, float allowedDifference) {
    return Approximately(a.x, b.x, allowedDifference) || Approximately(a.y, b.y, allowedDifference) ||
           Approximately(a.z, b.z, allowedDifference);
}

float MathExtension::AfterDot(float value, int digits) {
    return static_cast<float>(engine::text::Rounding::HalfEven(static_cast<double>(value), std::clamp(digits, 0, 15)));
}

}  // namespace mx
