// The track scene's customized bike display: at start the stock model gives way to the customized one,
// and on an FMX track the display stands half a metre nearer.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "src/customization/scene/CustomizationInGameApply.h"
#include "tests/support/RaceScene.h"

namespace mx {
namespace {

class CustomizedDisplay : public test::RaceSceneTest {
protected:
    // The display after the track scene's first frames.
    void ExpectShown(float depth) {
        runtime_->Step();
        runtime_->Step();
        auto* apply = engine::Object::FindObjectOfType<CustomizationInGameApply>();
        ASSERT_NE(apply, nullptr);
        ASSERT_EQ(apply->ObjectsForApply.size(), 2u);
        EXPECT_FALSE(apply->ObjectsForApply[0].Get()->activeSelf());
        EXPECT_TRUE(apply->ObjectsForApply[1].Get()->activeSelf());
        EXPECT_FLOAT_EQ(apply->transform()->position().z, depth);
    }
};

TEST_F(CustomizedDisplay, OnAnMxTrackTheCustomizedModelShowsWhereTheDisplayStands) {
    StartEngine("mx_display_");
    LoadRace();
    ExpectShown(0.0f);
}

TEST_F(CustomizedDisplay, OnAnFmxTrackTheDisplayStandsHalfAMetreNearer) {
    StartEngine("mx_display_");
    ASSERT_TRUE(LoadDivisionRace("1_3"));
    ExpectShown(-0.5f);
}

}  // namespace
}  // namespace mx
