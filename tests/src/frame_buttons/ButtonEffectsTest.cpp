/*
 * Checks the press effects that a table component attaches to buttons when it wakes: scaling while
 * held, and a coloured shape that spreads from the touch point. The fixture builds a button and a
 * one-row table, then the tests send touches through UiTestDriver and step the runtime frame by
 * frame. Expected values are counted in whole frames, so they depend on the fixture's frame length
 * as well as on the row's speed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/buttons/FillOnClick.h"
#include "src/frame/buttons/ScaleOnClick.h"
#include "src/frame/buttons/UIButtonsTransitionEffectHolder.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

using engine::UiTestDriver;

class ButtonEffectsTest : public CanvasFixture {
protected:
    // A button at the screen centre whose press effect comes from an effect table row.
    engine::Button* WithEffect(TransitionEffects effect, engine::Vector2 size, float speed, float scaleFactor = 0.2f) {
        engine::Button* button = Box("Button", size)->gameObject()->AddComponent<engine::Button>();
        engine::GameObject* table = engine::GameObject::Create("Effects");
        // The table is kept inactive while it is filled; if it woke as the holder was added, it
        // would find no rows.
        table->SetActive(false);
        auto* holder = table->AddComponent<UIButtonsTransitionEffectHolder>();
        ButtonTransitionContainer row;
        row.Button = button;
        row.Shape = engine::Texture2D::Create(8, 8);
        row.TransitionEffect = effect;
        row.speed = speed;
        row.TransitionColor = engine::Color::red();
        row.ScaleFactor = scaleFactor;
        // The list takes a copy of the row, so the row must be complete before this line.
        holder->ButtonTransitionContainers.push_back(row);
        table->SetActive(true);  // wakes: the table attaches its effects
        return button;
    }

    static float Width(const FillOnClick& fill) { return fill.t_mask->sizeDelta().x; }
};

// Speed 10 changes the scale by 0.1 a frame, and a scale factor of 0.5 sets the limit at 1.5. The
// fifth frame gets there and later ones stay.
TEST_F(ButtonEffectsTest, ScaleGrowsByATenthAFrameWhileHeldAndReturnsAfterRelease) {
    engine::Button* button = WithEffect(TransitionEffects::ScaleOnClick, {300, 100}, 10.0f, 0.5f);
    ASSERT_NE(button->GetComponent<ScaleOnClick>(), nullptr);
    // The button's built-in transition is switched off, so it does not act together with the
    // effect.
    EXPECT_EQ(button->transition(), engine::Selectable::Transition::None);

    UiTestDriver::Down(Centre);
    std::vector<float> held;
    for (int i = 0; i < 7; ++i) {
        runtime_->Step();
        held.push_back(button->transform()->localScale().x);
    }
    const std::vector<float> expected{1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.5f, 1.5f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(held[i], expected[i], 1e-4f) << "frame " << i;
    EXPECT_NEAR(button->transform()->localScale().z, 1.5f, 1e-4f);

    UiTestDriver::Up(Centre);
    runtime_->Step();
    EXPECT_NEAR(button->transform()->localScale().y, 1.4f, 1e-4f);
    // Four more frames of 0.1 bring 1.4 back to 1.0.
    Frames(4);
    EXPECT_NEAR(button->transform()->localScale().y, 1.0f, 1e-4f);
}

TEST_F(ButtonEffectsTest, FillGrowsFromTheTouchUntilBothEdgesAreWellPastTheButtonThenShrinks) {
    engine::Button* button = WithEffect(TransitionEffects::FillOnClick, {300, 100}, 20.0f);
    auto* fill = button->GetComponent<FillOnClick>();
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(fill->t_mask);
    EXPECT_NE(button->GetComponent<engine::Mask>(), nullptr);
    // As the first sibling the fill is drawn before the button's other children and so lies behind
    // them.
    EXPECT_EQ(fill->t_mask->GetSiblingIndex(), 0);
    auto* fillImage = fill->t_mask->GetComponent<engine::Image>();
    // The fill must not take the touches meant for the button.
    EXPECT_FALSE(fillImage->raycastTarget());
    EXPECT_EQ(fillImage->color(), engine::Color::red());
    EXPECT_EQ(fill->t_mask->sizeDelta(), engine::Vector2(0.0f, 200.0f));

    UiTestDriver::Down(Centre);
    runtime_->Step();
    EXPECT_FLOAT_EQ(Width(*fill), 20.0f);
    Frames(30);
    // The button's edges are 150 from its centre, and the fill must go more than 150 past them,
    // beyond 300 on each side. Width 600 only just touches that, so the 31st step of 20 is still
    // taken.
    EXPECT_FLOAT_EQ(Width(*fill), 620.0f);  // 600 puts the edges exactly 150 out: one more step
    Frames(10);
    // Growth has ended although the button is still held.
    EXPECT_FLOAT_EQ(Width(*fill), 620.0f);
    EXPECT_FLOAT_EQ(fill->t_mask->sizeDelta().y, 200.0f);

    UiTestDriver::Up(Centre);
    Frames(30);
    // Thirty steps of 20 take 620 down to 20; the next one gives 0, and the width then stays there
    // and does not turn negative.
    EXPECT_FLOAT_EQ(Width(*fill), 20.0f);
    runtime_->Step();
    EXPECT_FLOAT_EQ(Width(*fill), 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(Width(*fill), 0.0f);
}

TEST_F(ButtonEffectsTest, FillStartsAtTheTouchPoint) {
    engine::Button* button = WithEffect(TransitionEffects::FillOnClick, {300, 100}, 20.0f);
    auto* fill = button->GetComponent<FillOnClick>();
    UiTestDriver::Down({Centre.x + 100.0f, Centre.y});
    runtime_->Step();
    EXPECT_FLOAT_EQ(fill->t_mask->transform()->position().x, Centre.x + 100.0f);
    // The right edge is nearer the button's: the fill keeps growing until the left one is 150 out too.
    Frames(60);
    // The left limit is 300 from the button's centre and so 400 from the touch. Width 800 reaches
    // it exactly, and one more step gives 820.
    EXPECT_FLOAT_EQ(Width(*fill), 820.0f);
}

TEST_F(ButtonEffectsTest, RowsWithoutAnEffectOrWithAnUnknownOneLeaveTheButtonAlone) {
    // 0 is the row without an effect and 7 a value the table does not know; both must leave the
    // built-in tint in place.
    for (int effect : {0, 7}) {
        engine::Button* button = WithEffect(static_cast<TransitionEffects>(effect), {300, 100}, 20.0f);
        EXPECT_EQ(button->transition(), engine::Selectable::Transition::ColorTint) << effect;
        // The lookup uses the effects' base class, so an effect of another kind would be noticed
        // too.
        EXPECT_EQ(button->GetComponent<ButtonTransitionEffect>(), nullptr) << effect;
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

}  // namespace
}  // namespace mx::test
