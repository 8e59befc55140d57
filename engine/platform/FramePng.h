#pragma once
// Writes rendered pixels (bottom row first, as the renderer reads them) to a PNG file and reads one
// back in the same order, for screenshots and the reference images of tests.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine::platform {

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first
};

class FramePng {
public:
    // False with the reason when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const FrameImage& image, std::string* why);
    static std::optional<FrameImage> Read(const std::filesystem::path& file, std::string* why);
};

}  // namespace engine::platform
