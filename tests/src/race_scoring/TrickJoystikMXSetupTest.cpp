// The joystick's set-up from the catalogue: the animated tricks' names in catalogue order with the
// catalogue's check, the tier controller's tier and fixed state, and a clear line when the catalogue
// or the joystick is missing.
#include "src/race/scoring/TrickJoystikMXSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "src/race/scoring/TierController.h"
#include "src/riding/TrickJoystik.h"
#include "tests/src/race_scoring/ScoringFixture.h"

namespace mx::scoring_test {
namespace {

class JoystickSetup : public ScoringFixture {
protected:
    engine::LogCapture log;
};

TEST_F(JoystickSetup, TheAnimatedTricksAndTheTierStateReachTheJoystick) {
    Catalogue({Trick("Backflip", 0), Trick("Superman_S", AllMXTricksManager::AnimationCategory),
               Trick("Scrub", AllMXTricksManager::ScrubCategory), Trick("Nac", AllMXTricksManager::AnimationCategory)},
              {Tier(true)});
    auto* tiers = engine::GameObject::Create("Tiers")->AddComponent<TierController>();
    tiers->TierButtonSource = [] { return -1; };
    auto* go = engine::GameObject::Create("Joystick");
    auto* joystick = go->AddComponent<TrickJoystik>();
    go->AddComponent<TrickJoystikMXSetup>();
    runtime_->Step();
    EXPECT_EQ(joystick->_tricks, (std::vector<std::string>{"Superman_S", "Nac"}));
    ASSERT_TRUE(joystick->CheckTrick);
    EXPECT_TRUE(joystick->CheckTrick(1));
    EXPECT_FALSE(joystick->CheckTrick(2));  // past the animated tricks
    tiers->set_CurrentTier(3);
    tiers->isTierFixed = true;
    EXPECT_EQ(joystick->CurrentTier(), 3);
    EXPECT_TRUE(joystick->IsTierFixed());
}

TEST_F(JoystickSetup, AMissingCatalogueOrJoystickStopsWithALine) {
    engine::GameObject::Create("Lonely")->AddComponent<TrickJoystikMXSetup>();
    runtime_->Step();
    EXPECT_TRUE(log.Contains("Can't find AllMXTricksManager.Instance for SetupJoystick"));
    Catalogue({});
    engine::GameObject::Create("NoJoystick")->AddComponent<TrickJoystikMXSetup>();
    runtime_->Step();
    EXPECT_TRUE(log.Contains("Can't find TrickJoystik for SetupJoystick"));
}

}  // namespace
}  // namespace mx::scoring_test
