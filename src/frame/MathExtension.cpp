#include "src/frame/MathExtension.h"

#include <algorithm>
#include <cfenv>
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
    digits = std::clamp(digits, 0, 15);
    const double scale = std::pow(10.0, digits);
    const double scaled = static_cast<double>(value) * scale;
    // Ties go to the even neighbour; std::nearbyint does that in the default rounding mode, set it
    // explicitly so a caller's rounding mode cannot change stored replay values.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(saved);
    return static_cast<float>(rounded / scale);
}

}  // namespace mx
