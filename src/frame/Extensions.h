#pragma once

#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>

namespace mx {

class Extensions {
public:
    Extensions() = delete;

    // An element at a random position; nothing for an empty sequence.
    template <class Seq, class Urbg>
    static auto RandomElementUsing(const Seq& sequence, Urbg& random)
        -> std::optional<std::decay_t<decltype(*std::begin(sequence))>> {
        const auto count = std::distance(std::begin(sequence), std::end(sequence));
        if (count <= 0) return std::nullopt;
        std::uniform_int_distribution<decltype(count)> pick(0, count - 1);
        return *std::next(std::begin(sequence), pick(random));
    }

    // The same with a new clock-seeded generator.
    template <class Seq>
    static auto RandomElement(const Seq& sequence) {
        std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return RandomElementUsing(sequence, random);
    }
};

}  // namespace mx
