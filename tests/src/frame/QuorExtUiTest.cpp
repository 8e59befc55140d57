/*
 * Drives the QuorExt helpers for images, texts, popups and transform lists inside a live engine
 * runtime. Each test creates its Runtime before it makes objects, and the popup test also uses
 * that runtime to let time pass for the scale tweens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/QuorExt.h"

namespace mx {
namespace {

TEST(QuorExtUi, AlphaAndColourSetters) {
    engine::Runtime runtime;
    auto* image = engine::RectTransform::Create("img")->gameObject()->AddComponent<engine::Image>();
    auto* text = engine::RectTransform::Create("txt")->gameObject()->AddComponent<engine::Text>();
    image->set_color({0.2f, 0.4f, 0.6f, 1.0f});
    // An image's alpha is limited to the range 0 to 1, so 1.5 is stored as 1 and -1 as 0, while
    // the other channels keep their values.
    QuorExt::SetAlpha(image, 1.5f);
    EXPECT_EQ(image->color().a, 1.0f);
    QuorExt::SetAlpha(image, -1.0f);
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_EQ(image->color().g, 0.4f);
    QuorExt::SetAlpha(text, 1.5f);
    EXPECT_EQ(text->color().a, 1.5f);                               // text alpha is not clamped
    QuorExt::SetAlpha(static_cast<engine::Image*>(nullptr), 0.5f);  // missing: nothing

    image->set_color({0, 0, 0, 0.3f});
    // The alpha of 1 in the passed colour is dropped and the image keeps its own 0.3.
    QuorExt::SetColorWithoutAlpha(image, engine::Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(image->color(), engine::Color(1, 0.5f, 0.25f, 0.3f));
}

TEST(QuorExtUi, PopupScaleTweenRunsToItsEndAndCallsBack) {
    engine::Runtime runtime;
    auto* panel = engine::RectTransform::Create("popup");
    bool closed = false;
    QuorExt::AnimateShowPopupScale(panel, 0.9f, 1.0f, 0.24f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.9f);  // set at once
    // 0.3 s is longer than the 0.24 s tween, so the end value must have been reached.
    runtime.RunFor(0.3f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().y, 1.0f);
    QuorExt::AnimateClosePopupScale(panel, 1.0f, 0.9f, 0.24f, [&] { closed = true; });
    runtime.RunFor(0.3f);
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().z, 0.9f);
}

TEST(QuorExtUi, ClearListDestroysPresentItemsAtOnce) {
    engine::Runtime runtime;
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    // The null in the middle must be stepped over, or b would never be reached.
    std::vector<engine::Ref<engine::Transform>> items{a->transform(), nullptr, b->transform()};
    QuorExt::ClearList(items);
    EXPECT_TRUE(items.empty());
    // No frame runs between the call and these checks, so destruction cannot be left to the end of
    // a frame.
    EXPECT_TRUE(a->destroyed());
    EXPECT_TRUE(b->destroyed());
}

}  // namespace
}  // namespace mx
