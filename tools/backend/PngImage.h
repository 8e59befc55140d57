#pragma once

#include <string>
#include <string_view>

namespace backend {

// Pictures for the stand-in flag and profile-picture services, encoded by the engine's PNG codec.
class PngImage {
public:
    // A square picture whose colours derive from `seed`, so each country or player gets a stable image.
    // Empty text when the side is out of range or encoding fails.
    static std::string Placeholder(std::string_view seed, int size);
};

}  // namespace backend
