#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// A 128-bit identifier. Text form: 8-4-4-4-12 lower-case hex digits
// ("0f8fad5b-d9cb-469f-a165-70867728950e").
class Guid {
public:
    Guid() = default;
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // A random (version 4) identifier from the system's random source.
    static Guid NewGuid();
    static Guid Empty() { return Guid(); }
    // The hyphenated form, also without hyphens (32 digits), or wrapped in {} or (); any case.
    static std::optional<Guid> TryParse(std::string_view text);

    std::string ToString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine::text
