/*
 * Checks how presses of a tier button move the current tier: one press selects it, a quick second
 * press of the same button fixes it, and a late one goes back to tier 0. The fixture feeds the
 * button through a member that the controller reads by lambda, and steps the runtime by hand to
 * set the gaps between presses. A listener on the parent object counts the announced changes.
 */
#include "src/race/scoring/TierController.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/src/race_scoring/ScoringFixture.h"

namespace mx::scoring_test {
namespace {

class TierChangeListener : public engine::MonoBehaviour {
public:
    // The change arrives as a message by name, so the method has to be registered under exactly
    // this name.
    TierChangeListener() { RegisterMethod("TierChangeHandle", &TierChangeListener::TierChangeHandle); }
    void TierChangeHandle() { ++changes; }
    int changes = 0;
};

class TierControllerTest : public ScoringFixture {
protected:
    void SetUp() override {
        ScoringFixture::SetUp();
        auto* root = engine::GameObject::Create("Hud");
        listener = root->AddComponent<TierChangeListener>();
        auto* child = engine::GameObject::Create("Tiers");
        child->transform()->SetParent(root->transform());
        tiers = child->AddComponent<TierController>();
        tiers->TierButtonSource = [this] { return pressed; };
        Wait(1.0f);  // well past the double-press window of the start
    }
    void Wait(float seconds) { runtime_->RunFor(seconds); }
    // One press: held for a frame, then released for a frame.
    void Press(int tier) {
        pressed = tier;
        runtime_->Step(1.0f / 60.0f);
        // The released frame makes the next Press a new one; without it two presses of the same
        // tier would look like a held key.
        pressed = -1;
        runtime_->Step(1.0f / 60.0f);
    }

    // -1 means no button is down.
    int pressed = -1;
    TierController* tiers = nullptr;
    TierChangeListener* listener = nullptr;
};

TEST_F(TierControllerTest, SingleDoubleAndLatePresses) {
    Press(2);
    EXPECT_EQ(tiers->CurrentTier(), 2);
    EXPECT_FALSE(tiers->isTierFixed);
    Press(2);  // within 0.3 s
    EXPECT_EQ(tiers->CurrentTier(), 2);
    EXPECT_TRUE(tiers->isTierFixed);
    tiers->ResetTier();  // a trick keeps a fixed tier
    EXPECT_EQ(tiers->CurrentTier(), 2);
    // 0.5 s is past the 0.3 s window, so the next press of tier 2 releases the fixed tier instead
    // of fixing it again.
    Wait(0.5f);
    Press(2);
    EXPECT_EQ(tiers->CurrentTier(), 0);
    EXPECT_FALSE(tiers->isTierFixed);
}

TEST_F(TierControllerTest, OtherTierAndTrickStartReset) {
    Press(2);
    Wait(0.5f);
    Press(3);
    EXPECT_EQ(tiers->CurrentTier(), 3);
    EXPECT_FALSE(tiers->isTierFixed);
    tiers->ResetTier();
    EXPECT_EQ(tiers->CurrentTier(), 0);
}

TEST_F(TierControllerTest, HeldKeyChangesOnceAndEveryChangeIsAnnounced) {
    pressed = 1;
    // 30 frames are 0.5 s, longer than the double-press window, yet the held key still counts as
    // one press.
    for (int i = 0; i < 30; ++i) runtime_->Step(1.0f / 60.0f);
    EXPECT_EQ(tiers->CurrentTier(), 1);
    EXPECT_FALSE(tiers->isTierFixed);
    EXPECT_EQ(listener->changes, 1);
    pressed = -1;
    runtime_->Step(1.0f / 60.0f);
    Press(1);  // a new press after release, long after the first: back to tier 0
    EXPECT_EQ(tiers->CurrentTier(), 0);
    EXPECT_EQ(listener->changes, 2);
}

}  // namespace
}  // namespace mx::scoring_test
