// Fixed steps, clocks, hooks.
#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Note;

namespace {

// Checks how one runtime step is divided up: how many fixed steps a frame makes, how the clocks
// advance, and in which order hooks and script callbacks run. It also covers the lifetime of
// systems, repeatable runs and guarded callbacks. StepCounter counts calls and samples Time inside
// FixedUpdate, where the clock reports the fixed step in place of the frame's own delta. Tests set
// the time scale first, then drive frames through rt and compare the counts.
struct StepCounter : MonoBehaviour {
    int fixed = 0, frames = 0;
    // The value -1 marks that no fixed step has run yet.
    float fixedDt = -1, fixedTimeSeen = -1;
    void FixedUpdate() override {
        ++fixed;
        fixedDt = Time::deltaTime();
        fixedTimeSeen = Time::time();
        // Checked from inside the callback because the flag is false again once the step has
        // ended.
        EXPECT_TRUE(Time::inFixedTimeStep());
    }
    void Update() override { ++frames; }
};

}  // namespace

struct FixedStepCase {
    float frameDt;
    float timeScale;
    int frames;
    int expectedSteps;
};

class FixedStepTable : public CoreTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTable, StepsFollowScaledTimeWithBoundedCatchUp) {
    const FixedStepCase c = GetParam();
    StepCounter* s = GameObject::Create("S")->AddComponent<StepCounter>();
    Time::set_timeScale(c.timeScale);
    rt->RunFrames(c.frames, c.frameDt);
    EXPECT_EQ(s->fixed, c.expectedSteps);
    EXPECT_EQ(s->frames, c.frames);
    // The paused case makes no fixed steps, so fixedDt would still be -1 there.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(s->fixedDt, 0.02f);
    }
}

// Expected steps are frames * frameDt * timeScale / 0.02, for example 4 * 0.05 / 0.02 = 10. The
// last row breaks the formula on purpose: 2 seconds would need 100 steps, but the cap on frame
// time leaves 16.
INSTANTIATE_TEST_SUITE_P(Core, FixedStepTable,
                         ::testing::Values(FixedStepCase{0.02f, 1.0f, 10, 10},      // one per frame
                                           FixedStepCase{0.01f, 1.0f, 10, 5},       // every other frame
                                           FixedStepCase{0.05f, 1.0f, 4, 10},       // 2 or 3 per frame
                                           FixedStepCase{1.0f / 60, 1.0f, 60, 50},  // one second at 60 fps
                                           FixedStepCase{0.02f, 0.5f, 10, 5},       // slow motion
                                           FixedStepCase{0.02f, 2.0f, 10, 20},      // fast forward
                                           FixedStepCase{0.02f, 0.0f, 10, 0},       // paused
                                           FixedStepCase{2.0f, 1.0f, 1, 16}));      // capped by maximumDeltaTime

TEST_F(CoreTest, ClocksAdvanceScaledAndUnscaled) {
    StepCounter* s = GameObject::Create("S")->AddComponent<StepCounter>();
    Time::set_timeScale(0.5f);
    rt->RunFrames(10, 0.1f);
    // Ten frames of 0.1 at half speed give 0.5 of game time, while the unscaled clocks reach 1.0.
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 10);
    // The fixed clock advances in whole steps and must not run ahead of game time; the margin
    // absorbs float rounding.
    EXPECT_LE(s->fixedTimeSeen, Time::time() + 1e-5f);
    EXPECT_FALSE(Time::inFixedTimeStep());
    Time::set_timeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    Time::set_fixedDeltaTime(0.01f);
    // At half speed this frame brings 0.01 of game time, enough for one step of the new length.
    rt->RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(s->fixedDt, 0.01f);
}

TEST_F(CoreTest, HooksRunInTheirPhasesInOrder) {
    std::vector<std::string> seen;
    struct Script : MonoBehaviour {
        // Must be set before the first step, since the callbacks dereference it unchecked.
        std::vector<std::string>* seen;
        void FixedUpdate() override { seen->push_back("FixedUpdate"); }
        void Update() override { seen->push_back("Update"); }
        void LateUpdate() override { seen->push_back("LateUpdate"); }
    };
    GameObject::Create("S")->AddComponent<Script>()->seen = &seen;
    // The hook captures n as a bare pointer, so names have to outlive the hooks; string literals
    // do.
    auto add = [&](LoopPhase p, const char* n, int order = 0) {
        return rt->AddHook(
            p, [&seen, n] { seen.push_back(n); }, order, n);
    };
    // Hooks are added out of sequence on purpose: the phase decides when they run, and the order
    // number decides within a phase.
    add(LoopPhase::EndOfFrame, "end");
    add(LoopPhase::PostLateUpdate, "render");
    add(LoopPhase::PostUpdate, "animate");
    add(LoopPhase::PreUpdate, "preupdate");
    add(LoopPhase::FixedStepPostScripts, "simulate", 1);
    add(LoopPhase::FixedStepPostScripts, "contacts", 2);
    HookId input = add(LoopPhase::FrameStart, "input");
    add(LoopPhase::FrameStart, "web", 5);
    rt->Step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "web", "FixedUpdate", "simulate", "contacts", "preupdate",
                                              "Update", "animate", "LateUpdate", "render", "end"}));
    seen.clear();
    rt->RemoveHook(input);
    // Takes the default order, ahead of "web" at 5, so "web" still running shows that a throwing
    // hook does not stop those after it.
    rt->AddHook(LoopPhase::FrameStart, [] { throw std::runtime_error("hook fault"); });
    rt->Step(0.0f);
    EXPECT_EQ(seen.front(), "web");
    EXPECT_TRUE(log->Contains(LogType::Exception, "hook fault"));
}

TEST_F(CoreTest, SystemsAreCreatedOnceAndDestroyedAfterObjects) {
    // A local class can't use the function's automatic variables, so the list is static. It is
    // cleared first because a static keeps its content if the test is repeated in one process.
    static std::vector<std::string> order;
    order.clear();
    struct World : EngineSystem {
        ~World() override { order.push_back("world gone"); }
    };
    struct User : MonoBehaviour {
        void OnDestroy() override {
            order.push_back(Runtime::Current()->FindSystem<World>() ? "object gone, world alive" : "no world");
        }
    };
    World& w1 = rt->GetSystem<World>();
    EXPECT_EQ(&w1, &rt->GetSystem<World>());
    GameObject::Create("U")->AddComponent<User>();
    // Destroys the runtime: objects go first, so OnDestroy can still reach the current runtime and
    // its systems.
    rt.reset();
    EXPECT_EQ(order, (std::vector<std::string>{"object gone, world alive", "world gone"}));
}

TEST_F(CoreTest, RunsRepeatExactly) {
    auto run = [] {
        engine::RuntimeSettings s;
        s.logToConsole = false;
        s.randomSeed = 99;
        std::vector<float> out;
        Runtime r(s);
        struct Walker : MonoBehaviour {
            std::vector<float>* out;
            void FixedUpdate() override {
                transform()->Translate({Random::Range(-1.0f, 1.0f) * Time::deltaTime(), 0, 0});
                out->push_back(transform()->position().x);
            }
        };
        GameObject::Create("W")->AddComponent<Walker>()->out = &out;
        r.RunFor(1.0f, 1.0f / 30);
        return out;
    };
    // Drops the fixture's runtime so that the one made inside run is the only one alive.
    rt.reset();
    auto a = run();
    auto b = run();
    // One second holds 50 fixed steps of 0.02, with one position stored per step, whatever the
    // frame rate.
    EXPECT_EQ(a.size(), 50u);
    // Compares floats exactly: with equal seed and frame times, even the last bit has to match.
    EXPECT_EQ(a, b);
}

TEST_F(CoreTest, HooksAddedWhileHooksRunJoinTheNextPass) {
    int added = 0;
    bool once = false;
    rt->AddHook(LoopPhase::FrameStart, [&] {
        if (once) return;
        once = true;
        for (int i = 0; i < 50; ++i) rt->AddHook(LoopPhase::FrameStart, [&] { ++added; });  // forces growth
    });
    rt->Step(0.0f);
    // The new hooks were added to the phase being run, and that pass leaves them out.
    EXPECT_EQ(added, 0);
    rt->Step(0.0f);
    EXPECT_EQ(added, 50);
}

TEST_F(CoreTest, ModuleCallbacksRunGuarded) {
    struct Victim : MonoBehaviour {
        int value = 7;
    };
    GameObject* go = GameObject::Create("V");
    Victim* v = go->AddComponent<Victim>();
    int seen = 0;
    // The callback destroys its own object and then throws. The guard catches the exception, logs
    // it with the callback's name and returns false.
    bool ok = CallGuarded("OnCollisionEnter", v, [&] {
        Object::DestroyImmediate(go);
        seen = v->value;  // still readable until the callback returns
        throw std::runtime_error("script fault");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(seen, 7);
    EXPECT_FALSE(Ref<Victim>(v));
    EXPECT_TRUE(log->Contains(LogType::Exception, "OnCollisionEnter"));
}
