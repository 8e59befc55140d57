#pragma once

namespace engine {

// Pixel formats a texture is created with; the data is always kept as 8-bit RGBA here,
// the format only says which channels are meaningful.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, R8 = 63 };
enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, Default = 7 };

}  // namespace engine
