// The opponent distance arrow's frame: which arrow shows with which text when the ghost is off screen,
// nothing while it is on screen, the out-point distance kept until the ghost comes back, and the
// arrow's angle towards the ghost.
#include <gtest/gtest.h>

#include <optional>

#include "src/replays/DistanceToOpponentArrow.h"

namespace mx {
namespace {

using View = DistanceToOpponentArrow::View;

TEST(DistanceToOpponentArrow, TheSideAndTheTruncatedDistanceOfAnOffScreenGhost) {
    struct Case {
        float ghostX;
        engine::Vector3 viewport;
        bool shown;
        bool before;
        const char* text;
    };
    const Case cases[] = {
        {-12.7f, {-0.3f, 0.5f, 10.0f}, true, true, "-12 m"},  // behind, off the left edge
        {12.7f, {1.3f, 0.5f, 10.0f}, true, false, "12 m"},    // ahead, off the right edge
        {0.0f, {0.5f, 1.4f, 10.0f}, true, false, "0 m"},      // level, above the screen
        {-0.6f, {0.5f, 0.5f, -2.0f}, true, true, "0 m"},      // behind the camera, inside the square
        {5.0f, {0.6f, 0.4f, 10.0f}, false, false, ""},        // on screen: no arrow
    };
    for (const Case& c : cases) {
        std::optional<float> outPoint;
        const View view =
            DistanceToOpponentArrow::Evaluate({0.0f, 1.0f, 0.0f}, {c.ghostX, 1.0f, 1.5f}, c.viewport, outPoint);
        EXPECT_EQ(view.shown, c.shown) << c.ghostX;
        EXPECT_EQ(outPoint.has_value(), c.shown) << c.ghostX;
        if (!c.shown) continue;
        EXPECT_EQ(view.before, c.before) << c.ghostX;
        EXPECT_EQ(view.text, c.text) << c.ghostX;
        EXPECT_FLOAT_EQ(view.distance, c.ghostX);
    }
}

TEST(DistanceToOpponentArrow, TheHeightStaysWhereTheGhostLeftWhileTheTextFollowsItAndTheArrowPointsAtIt) {
    std::optional<float> outPoint;
    const engine::Vector3 off{1.5f, 0.5f, 10.0f};
    View view = DistanceToOpponentArrow::Evaluate({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, off, outPoint);
    EXPECT_FLOAT_EQ(*outPoint, 10.0f);
    EXPECT_NEAR(view.angle, 0.0f, 1e-4f);
    view = DistanceToOpponentArrow::Evaluate({0.0f, 0.0f, 0.0f}, {20.0f, 20.0f, 0.0f}, off, outPoint);
    EXPECT_FLOAT_EQ(*outPoint, 10.0f);  // kept from the moment it left the view
    EXPECT_EQ(view.text, "20 m");
    EXPECT_NEAR(view.heightPoint.y, 10.0f / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(view.angle, 45.0f, 1e-3f);
    // Behind and level: the Before arrow's art already points back.
    view = DistanceToOpponentArrow::Evaluate({0.0f, 0.0f, 0.0f}, {-8.0f, 0.0f, 0.0f}, off, outPoint);
    EXPECT_TRUE(view.before);
    EXPECT_NEAR(std::fmod(view.angle + 360.0f, 360.0f), 0.0f, 1e-3f);
    // Back on screen: the out-point goes and the next disappearance takes a new one.
    DistanceToOpponentArrow::Evaluate({0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 5.0f}, outPoint);
    EXPECT_FALSE(outPoint.has_value());
    DistanceToOpponentArrow::Evaluate({0.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f}, off, outPoint);
    EXPECT_FLOAT_EQ(*outPoint, 30.0f);
}

}  // namespace
}  // namespace mx
