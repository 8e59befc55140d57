/*
 * Implements the non-template helpers for vectors, angles, integer parsing and time stamps,
 * passing parsing and time conversion on to the engine's text library.
 */
#include "src/frame/QuorExt.h"

#include <cfloat>

#include "engine/core/Debug.h"
#include "engine/text/InvariantParse.h"
#include "engine/text/UnixTime.h"

namespace mx {

glm::vec3 QuorExt::AverageV(std::span<const glm::vec3> vectors) {
    // Stops the division by a zero count below.
    if (vectors.empty()) {
        engine::Debug::LogError("QuorExt.AverageV: no vectors to average");
        return glm::vec3(0.0f);
    }
    glm::vec3 sum(0.0f);
    for (const auto& v : vectors) sum += v;
    return sum / static_cast<float>(vectors.size());
}

glm::vec3 QuorExt::ClampPositive(const glm::vec3& v) {
    return {std::clamp(v.x, 0.0f, FLT_MAX), std::clamp(v.y, 0.0f, FLT_MAX), std::clamp(v.z, 0.0f, FLT_MAX)};
}

float QuorExt::ClampFloatAngle(float angle) {
    // Angles above 180 stand for negative tilts, so the allowed range runs from 200 through 360
    // and on from 0 to 60. For example, 190 becomes 200, 270 stays, and 90 or 180 becomes 60.
    // Exactly 360 misses the first branch and also becomes 60, and -10 becomes 0.
    if (angle > 180.0f && angle < 360.0f) return std::clamp(angle, 200.0f, 360.0f);
    return std::clamp(angle, 0.0f, 60.0f);
}

glm::vec3 QuorExt::ClampVector(const glm::vec3& v) {
    return {ClampFloatAngle(v.x), ClampFloatAngle(v.y), ClampFloatAngle(v.z)};
}

int QuorExt::toInt(std::string_view text, bool throwExceptionIfFailed) {
    if (const auto value = engine::text::InvariantParse::Int32(text, engine::text::NumberStyles::Integer))
        return *value;
    // The flag only decides whether the failure is logged; the result is 0 either way.
    if (throwExceptionIfFailed) engine::Debug::LogError("'" + std::string(text) + "' cannot be converted as int");
    return 0;
}

std::int64_t QuorExt::ToMilliseconds(DateTime date) {
    return engine::text::UnixTime::ToMilliseconds(date);
}

std::optional<QuorExt::DateTime> QuorExt::ToDateTime(std::int64_t milliseconds) {
    return engine::text::UnixTime::FromMilliseconds(milliseconds);
}

std::uint32_t QuorExt::TimeSeed() {
    // The cast keeps the low 32 bits of the tick count, the part that changes fastest.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace mx
