#include <algorithm>
#include <cmath>
#include <string>

#include "src/frame/Helper.h"
#include "engine/text/InvariantParse.h"
#include "engine/text/Rounding.h"

namespace mx {

using engine::text::InvariantParse;
using engine::text::NumberStyles;

float Helper::ExtParse(std::string_view text) {
    std::string normalized(text);
    std::replace(normalized.begin(), normalized.end(), ',', '.');
    // Read as a decimal: no NaN or infinity, nothing beyond the decimal's range (about 7.92e28), and
    // nothing below its last place (1e-28), which reads as zero.
    const auto value = InvariantParse::Double(normalized, NumberStyles::Any);
    if (!value || !std::isfinite(*value) || std::fabs(*value) >= 79228162514264337593543950335.0) return 0.0f;
    if (std::fabs(*value) < 0.5e-28) return 0.0f;
    return static_cast<float>(*value);
}

float Helper::ExtParse(const char* text) {
    return text == nullptr ? 0.0f : ExtParse(std::string_view(text));
}

int Helper::ExtIntParse(std::string_view text) {
    return InvariantParse::Int32(text, NumberStyles::Any).value_or(0);
}

int Helper::ExtIntParse(const char* text) {
    return text == nullptr ? 0 : ExtIntParse(std::string_view(text));
}

float Helper::FloatFromValueText(const std::string& text) {
    return InvariantParse::Float(text).value_or(0.0f);
}

int Helper::IntFromValueText(const std::string& text) {
    return InvariantParse::Int32(text, NumberStyles::Integer).value_or(0);
}

int Helper::IntFromUnsigned(std::uint64_t value) {
    return value > static_cast<std::uint64_t>(INT32_MAX) ? 0 : static_cast<int>(value);
}

int Helper::IntFromSigned(std::int64_t value) {
    return (value < INT32_MIN || value > INT32_MAX) ? 0 : static_cast<int>(value);
}

int Helper::IntFromDouble(double value) {
    if (!std::isfinite(value)) return 0;
    const double r = engine::text::Rounding::HalfEven(value);
    return (r < INT32_MIN || r > INT32_MAX) ? 0 : static_cast<int>(r);
}

std::mt19937& Helper::Random() {
    static std::mt19937 random(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace mx
