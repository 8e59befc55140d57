// Rides of bike "1975" with its abilities on the test track, on Bullet: a held wheelie on the flat, a
// stoppie, a backflip off the kicker counted as "Backflip", the top speed that the rear wheel's spin
// cap gives, and the start line holding the bike until the start sequence lets it go.
#include <algorithm>
#include <cmath>
#include <functional>

#include "AbilitiesTestSupport.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"
#include "src/riding/TestTrack.h"

using namespace engine;
using namespace mx;

namespace {

float Pitch(const CoreMX& c) {
    const Vector3 f = c.rigidBody->rotation() * Vector3(1.0f, 0.0f, 0.0f);
    return std::atan2(f.y, f.x) * Mathf::Rad2Deg;  // nose up positive
}

// A rider whose keys a function decides from the vehicle each frame (pressed for the next frame, as a
// player's keyboard would); it also keeps the longest unbroken time on each grounded state.
class Pilot : public MonoBehaviour {
public:
    Pilot() = default;
    Pilot(const Pilot&) = default;

    std::function<RideScript::Keys(CoreMX&, float time)> decide;
    Ref<CoreMX> core;
    float time = 0.0f;
    float longest[5] = {0, 0, 0, 0, 0};
    float minPitch = 0.0f, maxPitch = 0.0f;  // over the longest one-wheel run so far

    void FixedUpdate() override {
        CoreMX* c = core.Get();
        if (c == nullptr) return;
        const int s = static_cast<int>(c->CurrentGroundedState());
        if (s != state_) {
            state_ = s;
            run_ = 0.0f;
            runMin_ = runMax_ = Pitch(*c);
        }
        run_ += Time::deltaTime();
        runMin_ = std::min(runMin_, Pitch(*c));
        runMax_ = std::max(runMax_, Pitch(*c));
        if (run_ > longest[s]) {
            longest[s] = run_;
            if (s == 1 || s == 2) {
                minPitch = runMin_;
                maxPitch = runMax_;
            }
        }
    }
    void LateUpdate() override {
        time += Time::deltaTime();
        if (decide && core) Press(decide(*core.Get(), time));
    }
    void OnDisable() override { Press({}); }

private:
    void Press(const RideScript::Keys& k) {
        auto set = [](KeyCode key, bool now, bool before) {
            if (now != before) Input::InjectKey(key, now);
        };
        set(KeyCode::UpArrow, k.accel, pressed_.accel);
        set(KeyCode::DownArrow, k.brake, pressed_.brake);
        set(KeyCode::LeftArrow, k.back, pressed_.back);
        set(KeyCode::RightArrow, k.forward, pressed_.forward);
        pressed_ = k;
    }
    RideScript::Keys pressed_;
    int state_ = -1;
    float run_ = 0.0f, runMin_ = 0.0f, runMax_ = 0.0f;
};

// Keeps the front wheel down while riding on the flat.
RideScript::Keys Cruise(const CoreMX& c, float speed) {
    RideScript::Keys k;
    k.accel = c.rigidBody->velocity().x < speed;
    k.forward = Pitch(c) > 8.0f;
    return k;
}

class Ride : public abilitytest::AbilitiesTest {
protected:
    // A session on the test track whose scripted rider is replaced by a pilot, the bike put `x` along
    // the run-up (the far end of the flat gives the longest run).
    void Begin(float x) {
        session = RideSession::Start("1975");
        ASSERT_NE(session, nullptr);
        session->script()->set_enabled(false);
        session->vehicle()->transform()->set_position(Vector3(x, TestTrack::SpawnPosition().y, 0.0f));
        TrickIndexLink::Link(*session->core(), tricks);
        Record(session->core());
        pilot = GameObject::Create("Pilot")->AddComponent<Pilot>();
        pilot->core = session->core();
    }
    CoreMX& core() const { return *session->core(); }
    std::unique_ptr<RideSession> session;
    Pilot* pilot = nullptr;
};

float RunUp() {
    return TestTrack::StartX() + 2.0f;
}

}  // namespace

TEST_F(Ride, AHeldWheelieOnTheFlat) {
    Begin(RunUp());
    // Up to speed, then lean back to lift the front and hold it about 25 degrees up; after 5 s let it down.
    float low = 90.0f, high = -90.0f;  // the pitch on the rear wheel from 2 s to 5 s
    pilot->decide = [&low, &high](CoreMX& c, float t) {
        if (t > 5.0f) return Cruise(c, 0.0f);
        if (t > 2.0f && c.CurrentGroundedState() == GroundedState::RearGrounded) {
            low = std::min(low, Pitch(c));
            high = std::max(high, Pitch(c));
        }
        RideScript::Keys k;
        const float v = c.rigidBody->velocity().x;
        k.accel = v < 9.0f || Pitch(c) > 3.0f;
        if (v > 6.0f) {
            const float ahead = Pitch(c) + c.rigidBody->angularVelocity().z * Mathf::Rad2Deg * 0.15f;
            k.back = ahead < 25.0f;
            k.forward = ahead > 35.0f;
        }
        return k;
    };
    session->Run(7.0f);
    ASSERT_FALSE(core().IsCrash());
    EXPECT_GT(pilot->longest[static_cast<int>(GroundedState::RearGrounded)], 3.0f);
    EXPECT_GT(low, 15.0f);
    EXPECT_LT(high, 45.0f);
    EXPECT_EQ(trickLog.started, std::vector<std::string>{"Wheelie"});
    EXPECT_GT(trickLog.held["Wheelie"], 150);  // every frame of it, at 50 frames a second
    EXPECT_LT(core().rigidBody->position().x, TestTrack::KickerStartX());
    EXPECT_EQ(core().CurrentGroundedState(), GroundedState::BothGrounded);
}

TEST_F(Ride, AStoppie) {
    Begin(RunUp());
    // Up to 18 m/s, then brake with lean forward, leaning off when the nose goes past 35 degrees down;
    // 1.5 s later let go of the brake.
    auto brakingSince = std::make_shared<float>(-1.0f);
    pilot->decide = [brakingSince](CoreMX& c, float t) {
        if (*brakingSince < 0.0f && c.rigidBody->velocity().x > 18.0f) *brakingSince = t;
        if (*brakingSince < 0.0f) return Cruise(c, 100.0f);
        RideScript::Keys k;
        if (t - *brakingSince > 1.5f) return k;
        k.brake = true;
        const float down = -Pitch(c) - c.rigidBody->angularVelocity().z * Mathf::Rad2Deg * 0.15f;
        k.forward = down < 35.0f;
        return k;
    };
    session->Run(6.0f);
    ASSERT_FALSE(core().IsCrash());
    EXPECT_GT(pilot->longest[static_cast<int>(GroundedState::FrontGrounded)], 1.0f);
    EXPECT_LT(pilot->minPitch, -20.0f);
    EXPECT_GT(pilot->minPitch, -50.0f);
    EXPECT_EQ(trickLog.started, std::vector<std::string>{"Stoppie"});
    // The brake locks the rear wheel, so a braked stoppie reports hardly any held frames (those need a
    // spinning rear wheel): only a frame or two when the front wheel skips on the fork's stop and the
    // brake lets both wheels turn.
    EXPECT_LE(trickLog.held["Stoppie"], 3);
    EXPECT_EQ(core().CurrentGroundedState(), GroundedState::BothGrounded);  // the rear came back down
    EXPECT_LT(std::abs(Pitch(core())), 8.0f);
}

TEST_F(Ride, ABackflipOffTheKickerIsCountedAsBackflip) {
    session = RideSession::Start("1975");
    ASSERT_NE(session, nullptr);
    TrickIndexLink::Link(*session->core(), tricks);
    Record(session->core());
    session->script()->targetSpeed = 16.0f;
    session->script()->airMode = RideScript::AirMode::Flip;
    session->Run(12.0f);
    const RideStats& stats = *session->stats();
    ASSERT_FALSE(stats.Crashed()) << "crashed at x " << stats.CrashX();
    const auto landing = std::find_if(stats.Landings().begin(), stats.Landings().end(),
                                      [](const RideStats::Landing& l) { return l.x > TestTrack::KickerLipX(); });
    ASSERT_NE(landing, stats.Landings().end());
    EXPECT_GT(landing->rotation, 300.0f);
    EXPECT_EQ(trickLog.Count("Backflip"), 1);
    EXPECT_EQ(trickLog.Count("DoubleBackflip"), 0);
    EXPECT_EQ(trickLog.Count("Frontflip"), 0);
    EXPECT_EQ(trickLog.started.front(), "Backflip");
    EXPECT_GT(stats.X(), TestTrack::SlopeEndX() + 30.0f);  // rode on after the landing
}

TEST_F(Ride, APlainJumpOverTheGapIsAStraightJump) {
    session = RideSession::Start("1975");
    ASSERT_NE(session, nullptr);
    TrickIndexLink::Link(*session->core(), tricks);
    Record(session->core());
    session->script()->targetSpeed = 14.0f;
    session->script()->airMode = RideScript::AirMode::Level;
    session->Run(12.0f);
    const RideStats& stats = *session->stats();
    ASSERT_FALSE(stats.Crashed()) << "crashed at x " << stats.CrashX();
    EXPECT_GT(stats.LongestAir(), 0.5f);
    EXPECT_EQ(trickLog.started, std::vector<std::string>{"StraightJump"});
    EXPECT_GT(stats.X(), TestTrack::SlopeEndX() + 30.0f);
}

TEST_F(Ride, FullThrottleReachesAndHoldsTheSpeedOfTheWheelSpinCap) {
    Begin(RunUp());
    float slowest = 1e9f, fastest = 0.0f, spin = 0.0f;
    pilot->decide = [&](CoreMX& c, float) {
        const float x = c.rigidBody->position().x;
        if (x > 50.0f && x < 85.0f) {  // the last 35 m of the flat
            const float v = glm::length(c.rigidBody->velocity());
            slowest = std::min(slowest, v);
            fastest = std::max(fastest, v);
            spin = c.CurrentSpeed();
        }
        return Cruise(c, 1000.0f);
    };
    session->Run(8.0f);
    ASSERT_FALSE(core().IsCrash());
    // 60 rad/s on a rear wheel of 0.34 m rolls at 20.4 m/s (73 km/h); the drive never stops before it.
    constexpr float kCap = 60.0f * 0.34f;
    EXPECT_GT(slowest, 0.98f * kCap);
    EXPECT_LT(fastest, 1.01f * kCap);
    EXPECT_NEAR(spin, -60.0f, 0.5f);
}

namespace {

class StartLight : public MoveMXAbility::IDriveGate {
public:
    bool IsTutorialScene() const override { return false; }
    bool AllowWheelsAccelleration() const override { return green; }
    bool AccelerationEnabled() const override { return false; }
    bool green = false;
};

}  // namespace

TEST_F(Ride, TheAcceleratorHoldsTheBikeAtTheStartLineUntilTheGreenLight) {
    auto light = std::make_shared<StartLight>();
    MoveMXAbility::set_DriveGate(light);
    Begin(0.0f);
    pilot->decide = [](CoreMX& c, float) { return Cruise(c, 1000.0f); };
    session->Run(1.0f);
    const float x = core().rigidBody->position().x;
    session->Run(1.0f);
    EXPECT_NEAR(core().rigidBody->position().x, x, 1e-3f);
    light->green = true;
    session->Run(1.0f);
    EXPECT_GT(core().rigidBody->position().x, x + 2.0f);
    EXPECT_FALSE(core().IsCrash());
}
