/*
 * Drives a hand-wired top bar from outside, through the static avatar event, the slider helper and
 * the currency balance, and reads the results from its widgets. Each test builds its bar with
 * Bar(), on the run that the social fixture has started.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "src/social/topbar/TopBarSliders.h"
#include "src/social/topbar/TopUserInfo.h"
#include "tests/src/social/SocialFixture.h"

namespace mx::test {
namespace {

class TopBarTest : public SocialFixture {
protected:
    TopUserInfo* Bar() {
        engine::GameObject* go = engine::GameObject::Create("TopUserInfo");
        // The object stays inactive until its fields are wired, so the bar is switched on only
        // once its image, text and sliders are in place.
        go->SetActive(false);
        auto* top = go->AddComponent<TopUserInfo>();
        top->avatarImage = engine::GameObject::Create("Avatar")->AddComponent<engine::RawImage>();
        top->avatarImage.Get()->set_texture(engine::Texture2D::whiteTexture());
        top->_coinsText = engine::GameObject::Create("Coins")->AddComponent<CounterTextView>();
        top->_fuelSider = engine::GameObject::Create("Fuel")->AddComponent<SliderWithValue>();
        top->_energySlider = engine::GameObject::Create("Energy")->AddComponent<SliderWithValue>();
        go->SetActive(true);
        return top;
    }
};

TEST_F(TopBarTest, TheAvatarIsKeptInItsFileBetweenRuns) {
    TopUserInfo* top = Bar();
    EXPECT_EQ(TopUserInfo::ActualUserAvatar(), top->avatarImage.Get()->texture()) << "no file: the shown default";
    EXPECT_FALSE(std::filesystem::exists(TopUserInfo::AvatarPath())) << "nothing written for the default";

    auto picture = engine::Texture2D::Create(4, 4);
    // One red pixel makes the picture differ from the plain white default, so the comparison at
    // the end cannot pass with the default.
    picture->SetPixel(1, 1, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    FBInit::AvatarDownloaded.Invoke(picture);
    EXPECT_EQ(top->avatarImage.Get()->texture(), picture);
    ASSERT_TRUE(std::filesystem::exists(TopUserInfo::AvatarPath()));

    // A second bar plays the part of the next run; it starts with the white texture and must show
    // the saved picture instead. Pixels are compared because a picture loaded from a file need not
    // be the same texture object.
    TopUserInfo* again = Bar();
    EXPECT_EQ(again->avatarImage.Get()->texture()->GetPixels32(), picture->GetPixels32());
}

TEST_F(TopBarTest, TheRefillTimersMoveOnlyTheFuelAndEnergyBars) {
    TopUserInfo* top = Bar();
    runtime_->Step();
    // The helper is never handed the bar, so these calls also show that it reaches the bar by
    // itself.
    TopBarSliders sliders;
    sliders.SetSliderValueByCurrencyType(CurrencyType::Fuel, 40);
    sliders.SetSliderValueByCurrencyType(CurrencyType::Coins, 999);
    sliders.LockSliderChangeByCurrencyType(CurrencyType::Energy, true);
    EXPECT_FLOAT_EQ(top->_fuelSider.Get()->targetValue, 40.0f);
    // The flag is the inverse of the lock: locking Energy with true turns its
    // ChangeVisualBySetValue to false, and Fuel keeps true.
    EXPECT_FALSE(top->_energySlider.Get()->ChangeVisualBySetValue);
    EXPECT_TRUE(top->_fuelSider.Get()->ChangeVisualBySetValue);
    EXPECT_NE(top->_coinsText.Get()->_targetValue, 999) << "coins have no bar";

    currencies_->Coins.IncreaseWithoutServerUpdate(25);
    // The target is compared with the whole balance, not with the 25 added, so the starting amount
    // does not matter.
    EXPECT_EQ(top->_coinsText.Get()->_targetValue, currencies_->Coins.Value()) << "the coins count to the balance";
}

}  // namespace
}  // namespace mx::test
