// Animator graph evaluation without game objects: transitions, triggers, exit times,
// cross-fades, layer weights, behaviour callbacks and event timing.
#include "engine/animation/AnimatorPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Drives AnimatorPlayback directly with chosen time steps and checks its states, blends, events
// and poses, then the loading of controllers from JSON and the name hash. The recorder turns the
// callbacks of each Update into short text lines such as "enter 0 Idle", which the tests count or
// read in order. Most tests start from RiderController(), while those about loops, layer blending
// or blend trees build their own graph. Parameters and states are addressed by hash through H().
// Several tests use an Update of zero seconds to apply a pending change without moving time.
struct Recorder : AnimatorPlayback::Listener {
    std::vector<std::string> log;
    void OnStateEnter(int layer, int, const AnimatorStateInfo& i) override {
        log.push_back("enter " + std::to_string(layer) + " " + i.name);
    }
    // Left empty so that the log holds only entries, exits and events, and stays short however
    // many updates run.
    void OnStateUpdate(int, int, const AnimatorStateInfo&) override {}
    void OnStateExit(int layer, int, const AnimatorStateInfo& i) override {
        log.push_back("exit " + std::to_string(layer) + " " + i.name);
    }
    void OnAnimationEvent(const AnimationEvent& e, const AnimatorStateInfo&) override {
        log.push_back("event " + e.functionName);
    }
    // Matches whole lines, so the layer number must be part of the text asked for.
    int Count(const std::string& s) const { return static_cast<int>(std::count(log.begin(), log.end(), s)); }
};

int H(const char* s) {
    return AnimatorController::StringToHash(s);
}

// Idle --DoTrick--> Trick --exit time 1, 0.25 s--> Idle; Trick has a "Fix" event at 0.5 s.
std::shared_ptr<AnimatorController> RiderController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("DoTrick", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    c->AddParameter("Grounded", AnimatorControllerParameterType::Bool);
    c->AddLayer("Base Layer");
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto trick = std::make_shared<AnimationClip>("Trick", 1.0f, false);
    AnimationEvent fix;
    fix.time = 0.5f;
    fix.functionName = "Fix";
    trick->AddEvent(fix);
    c->AddState(0, "Idle", idle);
    c->AddState(0, "Trick", trick);
    c->AddState(0, "Ride", idle);
    // AddTransition returns a reference to the stored transition, so conditions and timing written
    // through it become part of the controller. This one sets no exit time and no duration; the
    // tests expect it to complete within the update that sees the trigger.
    auto& toTrick = c->AddTransition(0, "Idle", "Trick");
    toTrick.conditions.push_back({AnimatorConditionMode::If, "DoTrick", 0});
    auto& back = c->AddTransition(0, "Trick", "Idle");
    back.hasExitTime = true;
    // Measured in passes of the clip, not seconds; Trick lasts 1 s, so here the two agree.
    back.exitTime = 1.0f;
    back.duration = 0.25f;
    auto& ride = c->AddTransition(0, "Idle", "Ride");
    ride.conditions.push_back({AnimatorConditionMode::Greater, "Speed", 0.5f});
    // Bool parameters start false, so this condition holds from the start and only Speed keeps a
    // fresh playback out of Ride.
    ride.conditions.push_back({AnimatorConditionMode::IfNot, "Grounded", 0});
    return c;
}

TEST(AnimatorPlayback, StartsInDefaultStateAndEntersItOnFirstUpdate) {
    AnimatorPlayback p(RiderController());
    Recorder r;
    // The default state can be read before any Update, but its enter callback comes only with the
    // first one. A state answers both to its own name and to the name prefixed with its layer.
    EXPECT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    p.Update(0.1f, &r);
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.front(), "enter 0 Idle");
    EXPECT_NEAR(p.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
}

TEST(AnimatorPlayback, TriggerFiresOneTransitionAndIsConsumed) {
    AnimatorPlayback p(RiderController());
    Recorder r;
    p.Update(0.1f, &r);
    ASSERT_TRUE(p.SetTrigger(H("DoTrick")));
    p.Update(0.1f, &r);
    EXPECT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName("Trick"));
    EXPECT_EQ(p.GetBool(H("DoTrick")), false) << "a used trigger resets";
    EXPECT_EQ(r.Count("exit 0 Idle"), 1);
    EXPECT_EQ(r.Count("enter 0 Trick"), 1);
}

TEST(AnimatorPlayback, UnusedTriggerStaysSetUntilReset) {
    AnimatorPlayback p(RiderController());
    p.Update(0.1f, nullptr);
    p.Play(H("Ride"), 0, 0.0f);
    // Lets the jump to Ride take hold before the trigger is set. From Idle, the trigger would be
    // used up by the transition to Trick.
    p.Update(0.1f, nullptr);
    p.SetTrigger(H("DoTrick"));
    p.Update(0.1f, nullptr);  // Ride has no transition using it
    EXPECT_EQ(p.GetBool(H("DoTrick")), true);
    p.ResetTrigger(H("DoTrick"));
    EXPECT_EQ(p.GetBool(H("DoTrick")), false);
}

TEST(AnimatorPlayback, AllConditionsMustHold) {
    struct Case {
        float speed;
        bool grounded;
        const char* expected;
    };
    // In turn: 0.4 is not above 0.5, so Speed fails; 0.6 passes but Grounded blocks; 0.6 without
    // Grounded satisfies both. Each case gets a new playback, since parameters and state would
    // carry over.
    for (const Case& c : {Case{0.4f, false, "Idle"}, Case{0.6f, true, "Idle"}, Case{0.6f, false, "Ride"}}) {
        AnimatorPlayback p(RiderController());
        p.Update(0.05f, nullptr);
        p.SetFloat(H("Speed"), c.speed);
        p.SetBool(H("Grounded"), c.grounded);
        p.Update(0.05f, nullptr);
        EXPECT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName(c.expected)) << c.speed << " " << c.grounded;
    }
}

TEST(AnimatorPlayback, ExitTimeTransitionBlendsForItsDurationThenExitsSource) {
    AnimatorPlayback p(RiderController());
    Recorder r;
    // The zero-length updates first enter Idle and then take the trigger, so Trick starts at
    // exactly time 0 and the steps below add up from there.
    p.Update(0.0f, &r);
    p.SetTrigger(H("DoTrick"));
    p.Update(0.0f, &r);
    ASSERT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName("Trick"));
    p.Update(0.9f, &r);
    EXPECT_FALSE(p.IsInTransition(0));
    p.Update(0.2f, &r);  // crosses exit time 1.0
    EXPECT_TRUE(p.IsInTransition(0));
    EXPECT_TRUE(p.GetNextAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(r.Count("exit 0 Trick"), 0) << "the source is left when the blend ends";
    // The blend starts from zero in the update that crosses the exit time; the 0.1 s of overshoot
    // is not counted. So 0.2 s is still inside the 0.25 s blend, and the next 0.1 s makes 0.3 and
    // ends it.
    p.Update(0.2f, &r);
    EXPECT_TRUE(p.IsInTransition(0));
    p.Update(0.1f, &r);
    EXPECT_FALSE(p.IsInTransition(0));
    EXPECT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(r.Count("exit 0 Trick"), 1);
}

TEST(AnimatorPlayback, EventsFireOnceWhenTheirTimeIsCrossed) {
    AnimatorPlayback p(RiderController());
    Recorder r;
    p.Update(0.0f, &r);
    p.Play(H("Trick"), 0, 0.0f);
    p.Update(0.3f, &r);
    EXPECT_EQ(r.Count("event Fix"), 0);
    // An event exactly at the end of a step belongs to that step. The next step, from 0.5 to 0.8,
    // must not send it again.
    p.Update(0.2f, &r);  // lands exactly on 0.5
    EXPECT_EQ(r.Count("event Fix"), 1);
    p.Update(0.3f, &r);
    EXPECT_EQ(r.Count("event Fix"), 1);
}

TEST(AnimatorPlayback, LoopingClipFiresItsEventEveryPassIncludingTimeZero) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base");
    auto clip = std::make_shared<AnimationClip>("Loop", 1.0f, true);
    AnimationEvent start;
    start.functionName = "Step";
    start.time = 0.0f;
    clip->AddEvent(start);
    c->AddState(0, "Loop", clip);
    AnimatorPlayback p(c);
    Recorder r;
    p.Update(0.25f, &r);
    EXPECT_EQ(r.Count("event Step"), 1) << "event at 0 fires on entry";
    // The clip goes from 0.25 to 2.25 and passes its start at 1.0 and 2.0, so two events join the
    // one sent on entry. A step longer than the clip must not merge them.
    p.Update(2.0f, &r);  // two more passes in one big step
    EXPECT_EQ(r.Count("event Step"), 3);
}

TEST(AnimatorPlayback, PlayJumpsWithoutEventsInBetweenAndCallsExitEnter) {
    AnimatorPlayback p(RiderController());
    Recorder r;
    p.Update(0.1f, &r);
    p.Play(H("Trick"), 0, 0.8f);
    // The zero step delivers the exit and enter callbacks while leaving the time at the 0.8 that
    // was asked for.
    p.Update(0.0f, &r);
    EXPECT_EQ(r.Count("exit 0 Idle"), 1);
    EXPECT_EQ(r.Count("enter 0 Trick"), 1);
    EXPECT_EQ(r.Count("event Fix"), 0) << "the jump skips the event at 0.5";
    EXPECT_NEAR(p.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-5f);
    // An unknown state is reported through the return value.
    EXPECT_FALSE(p.Play(H("Nope"), 0, 0.0f));
}

TEST(AnimatorPlayback, PlayOnTheCurrentStateOnlyMovesTime) {
    AnimatorPlayback p(RiderController());
    Recorder r;
    p.Update(0.1f, &r);
    // Drops the entry logged by the first update, so that only the effects of Play remain.
    r.log.clear();
    p.Play(H("Idle"), 0, 0.5f);
    p.Update(0.0f, &r);
    EXPECT_EQ(r.Count("exit 0 Idle"), 0);
    EXPECT_NEAR(p.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST(AnimatorPlayback, CrossFadeNormalizedDurationOffsetAndHeadStart) {
    AnimatorPlayback p(RiderController());
    p.Update(0.0f, nullptr);
    // 0.4 of Idle's 1 s = 0.4 s; starts a quarter through; Trick begins at 0.6.
    p.CrossFade(H("Trick"), 0.4f, false, 0, 0.6f, 0.25f);
    // Starts the fade without advancing it, so the target state still shows its offset of 0.6.
    p.Update(0.0f, nullptr);
    ASSERT_TRUE(p.IsInTransition(0));
    EXPECT_NEAR(p.GetNextAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    // The head start is 0.25 of 0.4 s, or 0.1 s. Adding 0.25 gives 0.35, just short of the end.
    p.Update(0.25f, nullptr);
    EXPECT_TRUE(p.IsInTransition(0));
    p.Update(0.06f, nullptr);  // 0.1 + 0.31 > 0.4
    EXPECT_FALSE(p.IsInTransition(0));
    EXPECT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName("Trick"));
}

TEST(AnimatorPlayback, LayerWeightsClampAndTheBaseLayerStaysFull) {
    auto c = RiderController();
    // Added at weight 0, so layer 1 begins silent and each value read below comes from a
    // SetLayerWeight call.
    auto& upper = c->AddLayer("Upper", 0.0f);
    (void)upper;
    c->AddState(1, "Wave", std::make_shared<AnimationClip>("Wave", 1.0f, true));
    AnimatorPlayback p(c);
    EXPECT_EQ(p.GetLayerWeight(1), 0.0f);
    // Weights are held to 0..1 when set: 1.7 becomes 1 and -2 becomes 0. For layer 0 the value is
    // ignored and the weight remains 1.
    p.SetLayerWeight(1, 1.7f);
    EXPECT_EQ(p.GetLayerWeight(1), 1.0f);
    p.SetLayerWeight(1, -2.0f);
    EXPECT_EQ(p.GetLayerWeight(1), 0.0f);
    p.SetLayerWeight(0, 0.2f);
    EXPECT_EQ(p.GetLayerWeight(0), 1.0f);
    EXPECT_EQ(p.GetLayerIndex("Upper"), 1);
    EXPECT_EQ(p.GetLayerIndex("Missing"), -1);
}

TEST(AnimatorPlayback, LayerWeightBlendsBoneCurvesAndSilentLayersSendNoEvents) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base");
    c->AddLayer("Stand", 0.0f);
    auto base = std::make_shared<AnimationClip>("Base", 1.0f, true);
    BoneCurve bc;
    bc.path = "Hips";
    // Both keys hold the same position, as in the other clip, so the pose depends only on the
    // layer weights and not on the time at which it is sampled.
    bc.positionKeys = {{0.0f, glm::vec3(0, 0, 0)}, {1.0f, glm::vec3(0, 0, 0)}};
    base->AddCurve(bc);
    auto stand = std::make_shared<AnimationClip>("Stand", 1.0f, true);
    BoneCurve sc;
    sc.path = "Hips";
    sc.positionKeys = {{0.0f, glm::vec3(0, 2, 0)}, {1.0f, glm::vec3(0, 2, 0)}};
    stand->AddCurve(sc);
    AnimationEvent e;
    e.functionName = "StandEvent";
    e.time = 0.1f;
    stand->AddEvent(e);
    c->AddState(0, "Base", base);
    c->AddState(1, "Stand", stand);
    AnimatorPlayback p(c);
    Recorder r;
    // The Stand clip passes its event at 0.1 in this step, but at weight 0 the layer must not send
    // it.
    p.Update(0.5f, &r);
    EXPECT_EQ(r.Count("event StandEvent"), 0);
    std::map<std::string, BonePoseSample> pose;
    p.EvaluatePose(pose);
    EXPECT_NEAR(pose["Hips"].localPosition->y, 0.0f, 1e-5f);
    p.SetLayerWeight(1, 0.25f);
    // Empties the map, so the values checked next can only come from the new evaluation.
    pose.clear();
    p.EvaluatePose(pose);
    // A quarter of Stand's height of 2 over the base at 0 gives 0.5.
    EXPECT_NEAR(pose["Hips"].localPosition->y, 0.5f, 1e-5f);
    p.Update(0.7f, &r);  // crosses 0.1 of the next pass
    EXPECT_EQ(r.Count("event StandEvent"), 1);
}

TEST(AnimatorPlayback, SpeedParameterScalesStateTime) {
    auto c = RiderController();
    // Speed now serves two purposes: it scales Idle's time and still feeds the Ride condition. At
    // 0.25 it stays below the 0.5 threshold, so Idle runs on and 1 s counts as 0.25.
    c->layers()[0].states[0].speedParameter = "Speed";
    AnimatorPlayback p(c);
    p.SetFloat(H("Speed"), 0.25f);  // below the Ride threshold
    p.Update(1.0f, nullptr);
    EXPECT_NEAR(p.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

TEST(AnimatorPlayback, WrongTypeOrUnknownParameterIsRefused) {
    AnimatorPlayback p(RiderController());
    // Setters return false when the parameter is unknown or of another type, and GetFloat returns
    // an empty optional. NaN is different: the call succeeds but stores 0.
    EXPECT_FALSE(p.SetFloat(H("DoTrick"), 1.0f));
    EXPECT_FALSE(p.SetTrigger(H("Speed")));
    EXPECT_FALSE(p.SetInteger(H("Missing"), 3));
    EXPECT_FALSE(p.GetFloat(H("Missing")).has_value());
    EXPECT_TRUE(p.SetFloat(H("Speed"), std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(*p.GetFloat(H("Speed")), 0.0f) << "a NaN parameter would poison every condition";
}

TEST(AnimatorPlayback, BlendTreeChoosesTheVariantByParameter) {
    // The children are listed with the higher threshold first, so the result must follow the
    // thresholds and not the order in the file. Both events sit halfway through their clips, at
    // 0.5 of 1 s and 1.0 of 2 s, so timing alone cannot tell which one is sent.
    auto c = AnimatorController::FromJson(R"({
      "clips": [{"name": "Scrub0", "length": 1, "events": [{"time": 0.5, "function": "A"}],
                 "curves": [{"path": "Hips", "position": [[0, [0, 0, 0]]]}]},
                {"name": "Scrub1", "length": 2, "events": [{"time": 1.0, "function": "B"}],
                 "curves": [{"path": "Hips", "position": [[0, [0, 4, 0]]]}]}],
      "parameters": [{"name": "CurrentScrub", "type": "float"}],
      "layers": [{"name": "Base", "states": [{"name": "ScrubIn",
                  "blendTree": {"parameter": "CurrentScrub", "children": [{"clip": "Scrub1", "threshold": 1},
                                                                          {"clip": "Scrub0", "threshold": 0}]}}]}]
    })");
    ASSERT_TRUE(c);
    AnimatorPlayback p(c);
    Recorder r;
    p.Update(0.0f, &r);
    EXPECT_FLOAT_EQ(p.GetCurrentAnimatorStateInfo(0).length, 1.0f);
    p.SetFloat(H("CurrentScrub"), 0.5f);
    // The length is blended from the current parameter without needing an Update: halfway between
    // 1 s and 2 s is 1.5 s. The hips likewise come out halfway between 0 and 4.
    EXPECT_FLOAT_EQ(p.GetCurrentAnimatorStateInfo(0).length, 1.5f);
    std::map<std::string, BonePoseSample> pose;
    p.EvaluatePose(pose);
    EXPECT_NEAR(pose["Hips"].localPosition->y, 2.0f, 1e-5f);
    p.SetFloat(H("CurrentScrub"), 1.0f);
    // At parameter 1 only the 2 s clip counts, so 1.1 s is 0.55 of a pass and goes beyond the
    // halfway events.
    p.Update(1.1f, &r);  // 0.55 of the 2 s variant
    EXPECT_EQ(r.Count("event B"), 1);
    EXPECT_EQ(r.Count("event A"), 0) << "only the dominant variant sends events";
}

TEST(AnimatorController, LoadsFromJsonWithAnyStateExitAndEvents) {
    // "Exit" is a target that no state in the layer defines; it stands for leaving to the default
    // state. The trigger can start Trick from any state.
    const char* text = R"({
      "name": "Rider",
      "clips": [{"name": "Idle", "length": 1, "loop": true},
                {"name": "Trick", "length": 2, "events": [{"time": 1.0, "function": "Fix", "string": ""}]}],
      "parameters": [{"name": "Trick", "type": "float"}, {"name": "DoTrick", "type": "trigger"}],
      "layers": [{"name": "Base Layer", "ikPass": true, "defaultState": "Idle",
                  "states": [{"name": "Idle", "clip": "Idle"},
                             {"name": "Trick", "clip": "Trick", "behaviours": ["TrickBehaviour"],
                              "transitions": [{"to": "Exit", "hasExitTime": true, "exitTime": 1, "duration": 0}]}],
                  "anyState": [{"to": "Trick", "conditions": [{"mode": "If", "parameter": "DoTrick"}], "duration": 0}]}]
    })";
    auto c = AnimatorController::FromJson(text);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->layers()[0].iKPass);
    const auto& ev = c->FindClip("Trick")->events();
    ASSERT_EQ(ev.size(), 1u);
    // The kind of argument follows from the "string" key given with the event.
    EXPECT_EQ(ev[0].argument, AnimationEventArgument::String);
    AnimatorPlayback p(c);
    Recorder r;
    p.Update(0.1f, &r);
    p.SetTrigger(H("DoTrick"));
    p.Update(0.1f, &r);
    EXPECT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName("Trick"));
    // Trick lasts 2 s, so this one step crosses the event at 1.0 and also reaches the exit time.
    // With a duration of 0 the return to Idle is complete in the same update.
    p.Update(2.0f, &r);
    EXPECT_EQ(r.Count("event Fix"), 1);
    EXPECT_TRUE(p.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "Exit returns to the default state";
}

TEST(AnimatorController, MalformedDataIsRefusedWithAClearError) {
    // In order: text that is not JSON, no layers, a clip that is not defined, a transition to a
    // state that does not exist, and an unknown parameter type. Each must yield a null controller
    // instead of a partly built one.
    const char* bad[] = {
        "not json",
        R"({"layers": []})",
        R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "Missing"}]}]})",
        R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
        R"({"parameters": [{"name": "x", "type": "vector"}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
    };
    for (const char* t : bad) EXPECT_EQ(AnimatorController::FromJson(t), nullptr) << t;
}

TEST(AnimatorController, StringToHashIsStableCrc32) {
    EXPECT_EQ(AnimatorController::StringToHash("Trick"), AnimatorController::StringToHash(std::string("Trick")));
    EXPECT_NE(AnimatorController::StringToHash("Trick"), AnimatorController::StringToHash("trick"));
    // This is the standard check value of CRC-32 for these nine digits, so it pins the exact
    // variant of the algorithm. The hash is returned as a signed int and this value has the top
    // bit set, hence the cast before comparing.
    EXPECT_EQ(static_cast<uint32_t>(AnimatorController::StringToHash("123456789")), 0xCBF43926u);
}

}  // namespace
}  // namespace engine
