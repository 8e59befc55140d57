// Textures over pixels they do not own (a bundle's bytes): every way of changing them makes them
// the texture's own first, and a copy never reads another texture's storage.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Builds 2 x 2 textures over a vector they share, and checks that they read it in place until the
// first change gives them a buffer of their own. Comparing data() addresses tells viewing from
// owning, and comparing the vector with the saved original shows that no write reached it.
struct SharedPixels {
    std::shared_ptr<std::vector<Color32>> bytes = std::make_shared<std::vector<Color32>>(std::vector<Color32>{
        Color32(1, 2, 3, 4), Color32(5, 6, 7, 8), Color32(9, 10, 11, 12), Color32(13, 14, 15, 16)});
    // The vector is passed twice: once as the pixels to view, once as the owner that keeps them
    // alive.
    std::shared_ptr<Texture2D> Texture() const { return Texture2D::FromSharedPixels(2, 2, *bytes, bytes); }
    // Members are initialised in the order they are declared, so bytes must stay above this copy
    // of it.
    std::vector<Color32> original = *bytes;
};

TEST(Texture2DSharedPixels, ReadsInPlaceUntilChanged) {
    const SharedPixels shared;
    auto tex = shared.Texture();
    ASSERT_TRUE(tex);
    EXPECT_FALSE(tex->ownsPixels());
    EXPECT_EQ(tex->pixels32().data(), shared.bytes->data());
    EXPECT_EQ(tex->GetPixel(1, 1), shared.original[3].ToColor());

    // Each change runs on a fresh texture; size is the pixel count expected afterwards, 3 * 1 = 3
    // for Reinitialize.
    const struct {
        const char* what;
        void (*change)(Texture2D&);
        std::size_t size;
    } changes[] = {
        {"SetPixel", [](Texture2D& t) { t.SetPixel(0, 0, Color::white()); }, 4},
        {"SetPixels", [](Texture2D& t) { t.SetPixels(0, 0, 1, 1, std::vector<Color>{Color::white()}); }, 4},
        {"SetPixels32", [](Texture2D& t) { t.SetPixels32(std::vector<Color32>(4, Color32(255, 255, 255, 255))); }, 4},
        {"Reinitialize", [](Texture2D& t) { t.Reinitialize(3, 1); }, 3},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        auto t = shared.Texture();
        const std::uint64_t version = t->version();
        c.change(*t);
        EXPECT_TRUE(t->ownsPixels());
        EXPECT_GT(t->version(), version);
        EXPECT_EQ(t->pixels32().size(), c.size);
        EXPECT_NE(t->pixels32().data(), shared.bytes->data());
        EXPECT_EQ(*shared.bytes, shared.original) << "the shared bytes are never written";
    }
    tex->SetPixel(0, 0, Color::white());
    EXPECT_EQ(tex->GetPixels32()[1], shared.original[1]) << "the rest is copied";
}

TEST(Texture2DSharedPixels, CopiesViewTheirOwnStorage) {
    const SharedPixels shared;
    auto tex = shared.Texture();
    Texture2D sharedCopy(*tex);
    EXPECT_EQ(sharedCopy.pixels32().data(), shared.bytes->data());

    // From here tex owns its pixels, while sharedCopy must go on showing the untouched vector.
    tex->SetPixel(0, 0, Color::white());
    Texture2D ownCopy(*tex);
    // A copy that pointed into tex's buffer would be left dangling once tex is gone.
    EXPECT_NE(ownCopy.pixels32().data(), tex->pixels32().data());
    EXPECT_EQ(ownCopy.GetPixels32(), tex->GetPixels32());
    EXPECT_EQ(sharedCopy.GetPixels32(), shared.original);
}

TEST(Texture2DSharedPixels, BadSizesAreRefusedAndPixelsWithoutAnOwnerCopied) {
    const SharedPixels shared;
    LogCapture log;
    // A 3 x 2 texture needs six pixels and the vector holds four.
    EXPECT_FALSE(Texture2D::FromSharedPixels(3, 2, *shared.bytes, shared.bytes));
    EXPECT_FALSE(Texture2D::FromPixels(0, 4, *shared.bytes));
    auto copied = Texture2D::FromSharedPixels(2, 2, *shared.bytes, nullptr);
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->ownsPixels()) << "nothing would keep the pixels: they are copied";
    EXPECT_EQ(copied->GetPixels32(), shared.original);
    EXPECT_TRUE(log.Contains(LogType::Error, "do not make a 3x2 texture"));
}

}  // namespace
}  // namespace engine
