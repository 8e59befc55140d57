// A headless ride of the riding test track: a backflip over the gap with trick 2 held in its pose in
// the same jump. The rider animation's events come in order (the trick started, its "Fix" hold pose,
// held, ended) and the trick is over before the bike lands its flip.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"
#include "src/riding/TestTrack.h"
#include "tests/src/riding_animation/AnimationTestSupport.h"

namespace mx::animtest {
namespace {

TEST_F(AnimationTest, ABackflipWithAHeldTrickLogsTheAnimationEventsInOrder) {
    auto ride = RideSession::Start("1975");
    ASSERT_NE(ride, nullptr) << LogText();
    auto* rider = dynamic_cast<AnimationMXController*>(ride->core()->_animation.Get());
    ASSERT_NE(rider, nullptr);
    std::vector<std::string> log;
    int held = 0;
    rider->DoTrickEvent.Add([&log](int trick) { log.push_back("started " + std::to_string(trick)); });
    rider->Animator->AddEventListener("Fix", [&log](const engine::AnimationEvent&) { log.push_back("Fix"); });
    rider->OnTrickFixHolded.Add([&log, &held](int trick) {
        // The wheelie reports its holds here too (with no catalogue, as -1): only the trick's count.
        if (trick == 2 && held++ == 0) log.push_back("held 2");
    });
    rider->CompleteTrickEvent.Add([&log](int trick) { log.push_back("ended " + std::to_string(trick)); });
    std::size_t landingsSeen = 0;

    RideScript* script = ride->script();
    script->targetSpeed = 16.0f;
    script->airMode = RideScript::AirMode::Flip;
    script->trickSlot = 2;
    script->trickSeconds = 0.75f;  // from the take-off to past the hold pose
    for (float t = 0.0f; t < 12.0f; t += test::kRidingDt) {
        Steps(1);
        const auto& landings = ride->stats()->Landings();
        for (; landingsSeen < landings.size(); ++landingsSeen)
            if (landings[landingsSeen].airTime > 1.0f) log.push_back("landed the jump");
    }
    const RideStats& stats = *ride->stats();
    ASSERT_FALSE(stats.Crashed()) << "crashed at x " << stats.CrashX();
    // The wobbling hold pose may cross its "Fix" event again: the first one counts.
    std::vector<std::string> once;
    bool fixed = false;
    for (const std::string& e : log) {
        if (e == "Fix" && fixed) continue;
        fixed = fixed || e == "Fix";
        once.push_back(e);
    }
    EXPECT_EQ(once, (std::vector<std::string>{"started 2", "Fix", "held 2", "ended 2", "landed the jump"}));
    EXPECT_GT(held, 5);
    bool flipped = false;
    for (const RideStats::Landing& l : stats.Landings()) flipped = flipped || l.rotation > 300.0f;
    EXPECT_TRUE(flipped);
}

}  // namespace
}  // namespace mx::animtest
