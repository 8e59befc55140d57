/*
 * Converts between PNG files in memory and tightly packed RGBA textures with libpng's simplified
 * image calls. Decode goes from signature to header to size check before it allocates pixels;
 * Encode validates the texture, measures the file, then writes it. Each way out after libpng has
 * started frees the image.
 */
#include "engine/codec/Png.h"

#include <png.h>

#include <string>

namespace engine::codec {
namespace {

std::string Message(const png_image& image, const char* fallback) {
    return std::string("png: ") + (image.message[0] != '\0' ? image.message : fallback);
}

}  // namespace

CodecResult<RgbaTexture> Png::Decode(std::span<const std::uint8_t> file) {
    // The length is tested first because png_sig_cmp reads eight bytes.
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) {
        return CodecResult<RgbaTexture>::Fail("png: not a PNG file");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        std::string error = Message(image, "cannot read the header");
        png_image_free(&image);
        return CodecResult<RgbaTexture>::Fail(error);
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide)) {
        std::string error =
            "png: image size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " is out of range";
        png_image_free(&image);
        return CodecResult<RgbaTexture>::Fail(error);
    }
    // Has to be set before PNG_IMAGE_SIZE, which computes from it. At the largest side, 16384 x
    // 16384 x 4 is 1073741824 bytes, which still fits the macro's 32-bit arithmetic.
    image.format = PNG_FORMAT_RGBA;
    RgbaTexture texture;
    texture.width = static_cast<int>(image.width);
    texture.height = static_cast<int>(image.height);
    texture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, texture.pixels.data(), 0, nullptr) == 0) {
        std::string error = Message(image, "corrupt image data");
        png_image_free(&image);
        return CodecResult<RgbaTexture>::Fail(error);
    }
    png_image_free(&image);
    return CodecResult<RgbaTexture>::Ok(std::move(texture));
}

CodecResult<Bytes> Png::Encode(const RgbaTexture& texture) {
    // libpng receives a bare pixel pointer without a length, so the pixel count must match the
    // dimensions before it reads.
    if (!texture.IsValid() || texture.width > kMaxSide || texture.height > kMaxSide) {
        return CodecResult<Bytes>::Fail("png: the texture is empty, too large or its pixel count does not match");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width);
    image.height = static_cast<png_uint_32>(texture.height);
    image.format = PNG_FORMAT_RGBA;

    png_alloc_size_t size = 0;
    // A trial write without a buffer that only reports the size needed, so the image is compressed
    // twice.
    if (png_image_write_get_memory_size(image, size, 0, texture.pixels.data(), 0, nullptr) == 0) {
        std::string error = Message(image, "cannot size the file");
        png_image_free(&image);
        return CodecResult<Bytes>::Fail(error);
    }
    Bytes out(size);
    if (png_image_write_to_memory(&image, out.data(), &size, 0, texture.pixels.data(), 0, nullptr) == 0) {
        std::string error = Message(image, "cannot write the file");
        png_image_free(&image);
        return CodecResult<Bytes>::Fail(error);
    }
    // The second write stores the actual byte count in size.
    out.resize(size);
    png_image_free(&image);
    return CodecResult<Bytes>::Ok(std::move(out));
}

}  // namespace engine::codec
