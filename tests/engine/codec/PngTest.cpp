/*
 * Takes RGBA textures through PNG and back, and checks what both directions refuse. Encoding and
 * decoding are tested against each other with a small asymmetric picture. Greyscale input comes
 * from libpng directly, so that the decoder also meets a file the project's encoder did not write.
 * Failures are reported through result objects, with an error text on the decoding side.
 */
#include "engine/codec/Png.h"

#include <gtest/gtest.h>
#include <png.h>

using engine::codec::Bytes;
using engine::codec::Png;
using engine::codec::RgbaTexture;

namespace {

// 3 x 2 pixels of four bytes make 24 values, top row first. The rows differ, so a flipped picture
// is noticed. The third pixel is blue with alpha 0, so a codec that multiplies colour by alpha
// would lose it.
RgbaTexture Sample() {
    RgbaTexture t;
    t.width = 3;
    t.height = 2;
    t.pixels = {255, 0,  0,  255, 0,  255, 0,  128, 0,   0,   255, 0,  // top row
                10,  20, 30, 40,  50, 60,  70, 80,  200, 210, 220, 255};
    return t;
}

Bytes MustEncode(const RgbaTexture& t) {
    auto r = Png::Encode(t);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Bytes{};
}

}  // namespace

TEST(Png, RoundTripsPixelsAlphaAndRowOrder) {
    RgbaTexture original = Sample();
    Bytes file = MustEncode(original);
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(file[1], 'P');
    auto back = Png::Decode(file);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value().width, 3);
    EXPECT_EQ(back.value().height, 2);
    EXPECT_EQ(back.value().pixels, original.pixels);
}

TEST(Png, ExpandsOtherColourTypesToRgba) {
    // A 2x1 grey file written straight through libpng.
    png_image image{};
    // libpng's simplified API needs the structure zeroed and the version set before any call.
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_GRAY;
    const std::uint8_t grey[] = {0, 200};
    png_alloc_size_t size = 0;
    // The first call only measures and the second writes. A row stride of 0 means that the rows
    // are tightly packed.
    ASSERT_NE(png_image_write_get_memory_size(image, size, 0, grey, 0, nullptr), 0);
    Bytes file(size);
    ASSERT_NE(png_image_write_to_memory(&image, file.data(), &size, 0, grey, 0, nullptr), 0);
    // The write call sets size to the bytes actually used, so any surplus is dropped.
    file.resize(size);

    auto decoded = Png::Decode(file);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    // Grey is copied into all three colour channels and alpha is set to opaque: 200 becomes 200,
    // 200, 200, 255.
    EXPECT_EQ(decoded.value().pixels, (std::vector<std::uint8_t>{0, 0, 0, 255, 200, 200, 200, 255}));
}

TEST(Png, RejectsBrokenFilesAndTextures) {
    Bytes good = MustEncode(Sample());
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes corruptData = good;
    // The closing chunk takes the last 12 bytes and the CRC the 4 before them, so 20 from the end
    // hits the last data bytes.
    corruptData[good.size() - 20] ^= 0xff;  // inside the image data chunk: its CRC no longer matches
    const Bytes files[] = {Bytes{}, Bytes{'n', 'o', 't', ' ', 'p', 'n', 'g', '!'}, truncated, corruptData};
    for (const Bytes& f : files) {
        auto r = Png::Decode(f);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error().empty());
    }

    RgbaTexture wrongCount = Sample();
    // Leaves 23 values where 3 x 2 pixels need 24.
    wrongCount.pixels.pop_back();
    RgbaTexture empty;
    RgbaTexture huge;
    huge.width = Png::kMaxSide + 1;
    huge.height = 1;
    // The buffer gets the size that fits the dimensions, so the width, one over the limit, is the
    // only reason to refuse it.
    huge.pixels.resize(huge.ExpectedSize());
    for (const RgbaTexture* t : {&wrongCount, &empty, &huge}) EXPECT_FALSE(Png::Encode(*t).ok());
}
