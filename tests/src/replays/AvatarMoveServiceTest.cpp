// The opponent search's reel: the picture draw always ends, the reel slows as it searches and, once
// stopped, halts with the found opponent's picture in the centre.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "src/replays/search/AvatarMoveService.h"

namespace mx {
namespace {

using Textures = AvatarMoveService::Textures;

std::shared_ptr<engine::Texture2D> Picture() {
    return std::make_shared<engine::Texture2D>(4, 4);
}

engine::RawImage* Image(const char* name, float y) {
    auto* image = engine::GameObject::Create(name)->AddComponent<engine::RawImage>();
    image->transform()->set_localPosition({0.0f, y, 0.0f});
    return image;
}

class AvatarMoveServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeSettings settings;
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
    }
    std::unique_ptr<engine::Runtime> runtime_;
};

// Fewer than three distinct pictures can never differ from both shown ones: the draw must still end.
TEST_F(AvatarMoveServiceTest, TheNextPictureDiffersFromBothShownWhenTheListAllowsIt) {
    const auto a = Picture(), b = Picture(), c = Picture();
    struct Case {
        Textures all;
        std::shared_ptr<engine::Texture2D> own, other, expected;
    };
    const Case cases[] = {
        {{}, a, b, a},         // no pictures: keeps its own
        {{a}, a, b, a},        // only its own
        {{a, b}, a, b, b},     // two: at least not its own
        {{a, a, b}, a, b, b},  // repeats count once
        {{a, b, c}, a, b, c},  // three: differs from both
    };
    for (const Case& k : cases) {
        EXPECT_EQ(AvatarMoveService::NextPicture(k.all, k.own, k.other), k.expected);
    }
    for (int i = 0; i < 50; ++i) {
        const auto next = AvatarMoveService::NextPicture({a, b, c, Picture()}, a, b);
        EXPECT_NE(next, a);
        EXPECT_NE(next, b);
    }
}

TEST_F(AvatarMoveServiceTest, TheReelSlowsWhileSearchingAndHaltsOnTheFoundPicture) {
    engine::RawImage* first = Image("Avatar1", 0.0f);
    engine::RawImage* second = Image("Avatar2", -170.39f);
    engine::RawImage* final = Image("AvatarFinal", -170.39f);
    const auto found = Picture();
    final->set_texture(found);
    AvatarMoveService reel(first, second, 50.0f, 1.0f, {Picture(), Picture(), Picture()}, 170.39f, final);

    runtime_->Step();
    reel.Update();
    // Per frame, not per second.
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 50.0f);
    for (int i = 0; i < 180; ++i) {
        runtime_->Step();
        reel.Update();
    }
    EXPECT_FLOAT_EQ(reel.SpeedRate(), 0.3f);

    reel.StopMoving();
    int frames = 0;
    while (!reel.isDisabled && frames++ < 2000) {
        runtime_->Step();
        reel.Update();
    }
    ASSERT_TRUE(reel.isDisabled);
    ASSERT_NE(reel.TargetAvatar(), nullptr);
    EXPECT_EQ(reel.TargetAvatar()->texture(), found);
    EXPECT_FLOAT_EQ(reel.TargetAvatar()->transform()->localPosition().y, 0.0f);
    EXPECT_LT(reel.SpeedRate(), 0.3f);  // slower still once the stop was asked
    // A picture that arrives after the stop still reaches the centre.
    const auto late = Picture();
    final->set_texture(late);
    reel.Update();
    EXPECT_EQ(reel.TargetAvatar()->texture(), late);
}

}  // namespace
}  // namespace mx
