#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace mx {

// Static helpers shared by every subsystem. The tolerant number readers below are the ones that read
// numbers out of stored and downloaded text, so their rules are part of the data formats.
class Helper {
public:
    Helper() = delete;

    // ---- tolerant number parsing ----

    // Commas read as decimal points, then any number style in the invariant culture; 0 when unreadable.
    static float ExtParse(std::string_view text);
    static float ExtParse(const char* text);  // null reads as 0
    // Any number style in the invariant culture (commas are thousands separators; a fraction of zeros
    // is accepted, any other fails); 0 when unreadable.
    static int ExtIntParse(std::string_view text);
    static int ExtIntParse(const char* text);  // null reads as 0

    // A loosely typed value (a JSON value of downloaded data) converted to float or int the way the
    // engine's value conversion does: numbers and booleans directly, text by the plain readers,
    // floats to int rounding half to even; null and anything else give 0.
    static float ExtParse(const nlohmann::json& value);
    static int ExtIntParse(const nlohmann::json& value);
    // int and float only; null and every other T give nothing.
    template <class T>
    static std::optional<T> ExtParseAs(const nlohmann::json& value) {
        if (value.is_null()) return std::nullopt;
        if constexpr (std::is_same_v<T, int>) {
            return ExtIntParse(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return ExtParse(value);
        } else {
            return std::nullopt;
        }
    }

    // ---- shuffling ----

    // Fisher-Yates with the shared clock-seeded generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, Random());
    }
    template <class T, class Urbg>
    static void Shuffle(std::vector<T>& list, Urbg& random) {
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(random);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    static std::mt19937& Random();
};

}  // namespace mx
