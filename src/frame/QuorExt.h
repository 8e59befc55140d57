#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/text/UnixTime.h"

namespace mx {

// Small extension operations used throughout the game: lists and sequences, vectors and angles,
// time stamps, JSON text, alpha and colour setters, popup scale tweens and the information log line.
class QuorExt {
public:
    QuorExt() = delete;

    // ---- lists and sequences ----

    template <class Seq, class Action>
    static void ForEachIndex(const Seq& sequence, Action&& action) {
        int index = 0;
        for (const auto& item : sequence) action(item, index++);
    }

    // Appends, in order, each item the list does not yet hold (a repeated item is added once).
    template <class T, class Seq>
    static void AddUnique(std::vector<T>& list, const Seq& sequence) {
        for (const auto& item : sequence) {
            if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
        }
    }

    // The items ordered by a random key per item, from a freshly time-seeded generator.
    template <class Seq>
    static auto Randomize(const Seq& sequence) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        std::mt19937 random(TimeSeed());
        std::vector<std::pair<std::uint32_t, T>> keyed;
        for (const auto& item : sequence) keyed.emplace_back(random(), item);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(keyed.size());
        for (auto& entry : keyed) out.push_back(std::move(entry.second));
        return out;
    }

    // Rotates in place: a positive count moves the items that many places toward the end (the last
    // ones wrap to the front), a negative one toward the front. Counts wrap at the length.
    template <class T>
    static void Rotate(std::span<T> array, int count) {
        if (array.size() < 2) return;
        const int length = static_cast<int>(array.size());
        count %= length;
        if (count == 0) return;
        if (count > 0) {
            std::rotate(array.begin(), array.end() - count, array.end());
        } else {
            std::rotate(array.begin(), array.begin() - count, array.end());
        }
    }
    template <class T>
    static void Rotate(std::vector<T>& array, int count) {
        Rotate(std::span<T>(array), count);
    }

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(item.Clone());
        return out;
    }

    template <class It>
    static auto GetList(It first, It last) {
        return std::vector<std::decay_t<decltype(*first)>>(first, last);
    }

    // ---- vectors, numbers ----

    // Mean of the vectors; an empty array is logged and gives the zero vector.
    static glm::vec3 AverageV(std::span<const glm::vec3> vectors);
    static glm::vec3 ClampPositive(const glm::vec3& v);
    // An angle in (180, 360) is clamped to 200..360, any other value to 0..60.
    static float ClampFloatAngle(float angle);
    static glm::vec3 ClampVector(const glm::vec3& v);

    // The text as an integer (white space and a leading sign allowed), 0 when it is not one.
    // With throwExceptionIfFailed the failure is also logged as an error "'text' cannot be converted
    // as int"; it is never thrown, so no caller can be taken down by a bad stored text.
    static int toInt(std::string_view text, bool throwExceptionIfFailed);

    // ---- time stamps ----

    // A UTC instant in 100-nanosecond ticks; dates carry no zone, so every conversion is from UTC.
    using Ticks = engine::text::TimeSpan;
    using DateTime = engine::text::DateTime;

    // Milliseconds since 1970-01-01 00:00:00 UTC, fractions cut toward zero.
    static std::int64_t ToMilliseconds(DateTime date);
    // 1970-01-01 00:00:00 UTC plus the milliseconds; nothing for a negative count.
    static std::optional<DateTime> ToDateTime(std::int64_t milliseconds);

private:
    static std::uint32_t TimeSeed();
};

}  // namespace mx
