#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string>

#include "src/frame/Helper.h"
#include "src/frame/InvariantNumber.h"

namespace mx {

float Helper::ExtParse(std::string_view text) {
    std::string normalized(text);
    std::replace(normalized.begin(), normalized.end(), ',', '.');
    return InvariantNumber::ParseDecimalAsFloat(normalized, InvariantNumber::Any).value_or(0.0f);
}

float Helper::ExtParse(const char* text) { return text == nullptr ? 0.0f : ExtParse(std::string_view(text)); }

int Helper::ExtIntParse(std::string_view text) {
    return InvariantNumber::ParseInt(text, InvariantNumber::Any).value_or(0);
}

int Helper::ExtIntParse(const char* text) { return text == nullptr ? 0 : ExtIntParse(std::string_view(text)); }

float Helper::ExtParse(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) {
        return InvariantNumber::ParseFloat(value.get_ref<const std::string&>(), InvariantNumber::FloatThousands)
            .value_or(0.0f);
    }
    return 0.0f;
}

int Helper::ExtIntParse(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(INT32_MAX) ? 0 : static_cast<int>(u);
        }
        const auto i = value.get<std::int64_t>();
        return (i < INT32_MIN || i > INT32_MAX) ? 0 : static_cast<int>(i);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d)) return 0;
        const int saved = std::fegetround();
        std::fesetround(FE_TONEAREST);
        const double r = std::nearbyint(d);  // half to even
        std::fesetround(saved);
        return (r < INT32_MIN || r > INT32_MAX) ? 0 : static_cast<int>(r);
    }
    if (value.is_string()) {
        return InvariantNumber::ParseInt(value.get_ref<const std::string&>(), InvariantNumber::Integer).value_or(0);
    }
    return 0;
}

std::mt19937& Helper::Random() {
    static std::mt19937 random(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace mx
