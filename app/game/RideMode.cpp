#include "app/game/RideMode.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedLevelsJson.h"
#include "src/levels/Division.h"
#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/track/TrackGround.h"
#include "src/riding/GroundedState.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"
#include "src/riding/RideVerdict.h"

namespace mx::app {

namespace {

// Far more than the air time allows: the rider leans back all the way down.
constexpr float CrashFlipDegrees = 720.0f;
// The ride's track: the first MX division's first track.
constexpr const char* kDivision = "0_1";

// The ridden track as the builder placed it.
struct BuiltTrack {
    std::string level;
    engine::Vector3 spawn{0.0f};
    float kickerStart = 0.0f;  // the foot of the track's first kicker
    float kickerLip = 0.0f;    // where it takes off
    float finishX = 0.0f;      // the finish line: the built track ends a little after it
};

// A flip (or the crash's over-rotated one) is tried over the first kicker only; every other hop and
// jump of the track is ridden level.
class FlipAtTheKicker final : public engine::MonoBehaviour {
public:
    RideSession* ride = nullptr;
    RideScript::AirMode mode = RideScript::AirMode::Flip;
    float from = 0.0f, to = 0.0f;

    void Update() override {
        RideScript* script = ride != nullptr ? ride->script() : nullptr;
        const RideStats* stats = ride != nullptr ? ride->stats() : nullptr;
        if (script == nullptr || stats == nullptr) return;
        // After a respawn the new bike rides on level.
        const bool jump = ride->respawns().empty() && stats->X() > from && stats->X() < to;
        script->airMode = jump ? mode : RideScript::AirMode::Level;
    }
};

// The game's catalogues read as a first run reads them, then the division's first track built from its
// shipped bundles through the track builder; nothing when any part is missing.
std::optional<BuiltTrack> BuildFirstTrack(engine::Runtime& runtime) {
    LoadedBundlesJson* bundles = LoadedBundlesJson::Instance();
    LoadedLevelsJson::Instance();
    MenuLevels* menus = MenuLevels::Instance();
    runtime.RunUntil([&] { return bundles->Initialized() && menus->IsInitialize(); }, 30.0f);
    const auto division = menus->IsInitialize() && menus->Multiplayer()
                              ? menus->Multiplayer()->FindDivisionByDisciplineId(kDivision)
                              : nullptr;
    if (!division || division->Levels().empty()) {
        std::fprintf(stderr, "ride: the catalogue has no division %s with a track\n", kDivision);
        return std::nullopt;
    }
    engine::GameObject* host = engine::GameObject::Create("TrackBuilder");
    host->SetActive(false);
    auto* builder = host->AddComponent<LevelBuilder>();
    builder->_autoStart = false;
    builder->_trackParent = engine::GameObject::Create("Track")->transform();
    builder->_backParent = engine::GameObject::Create("Background")->transform();
    builder->_levelBundleName = division->Levels().front().BundleName;
    const auto backs = division->GetBackBundles();
    if (!backs.empty()) builder->_backBundleName = backs.front();
    host->SetActive(true);
    bool built = false;
    builder->BuildLevelComplete.Add([&built] { built = true; });
    builder->Build();
    runtime.RunUntil([&built] { return built; }, 60.0f);
    engine::GameObject* track = builder->PlacedTrack();
    engine::Transform* start = track != nullptr ? track->transform()->Find("StartTrack") : nullptr;
    if (start == nullptr) {
        std::fprintf(stderr, "ride: the track %s did not build\n", builder->_levelBundleName.c_str());
        return std::nullopt;
    }
    BuiltTrack out;
    out.level = builder->_levelBundleName;
    out.spawn = start->position() + engine::Vector3(0.0f, LevelBuilder::kSpawnHeight, 0.0f);
    if (engine::Transform* foot = track->transform()->Find("Marks/kicker1Start")) out.kickerStart = foot->position().x;
    if (engine::Transform* lip = track->transform()->Find("Marks/kicker1Lip")) out.kickerLip = lip->position().x;
    engine::Transform* end = track->transform()->Find("EndTrack");
    if (end == nullptr) {
        std::fprintf(stderr, "ride: the track %s has no finish\n", builder->_levelBundleName.c_str());
        return std::nullopt;
    }
    out.finishX = end->position().x;
    return out;
}

const char* StateName(GroundedState s) {
    switch (s) {
        case GroundedState::None:
            return "None";
        case GroundedState::RearGrounded:
            return "RearGrounded";
        case GroundedState::FrontGrounded:
            return "FrontGrounded";
        case GroundedState::BothGrounded:
            return "BothGrounded";
        case GroundedState::InAirBoth:
            return "InAirBoth";
    }
    return "?";
}

}  // namespace

int RunRideMode(const RideOptions& options) {
    engine::RuntimeSettings settings;
    settings.logToConsole = false;
    engine::Runtime runtime(settings);
    // The bike a race spawns (every ability, from the root), on the game's tuning (the downloaded
    // file, else the shipped one).
    root::GameRoot::Compose();
    const std::optional<BuiltTrack> track = BuildFirstTrack(runtime);
    auto ride = track ? RideSession::StartAt(
                            track->spawn, [](float x) { return TrackGround::SlopeAt(x); }, "1975",
                            root::GameRoot::RidingTuning())
                      : nullptr;
    if (!ride) {
        std::fprintf(stderr, "ride: the ride could not start\n");
        root::GameRoot::Release();
        return EXIT_FAILURE;
    }
    ride->script()->targetSpeed = options.speed;
    ride->script()->groundHeight = [](float x) { return TrackGround::HeightAt(x); };
    ride->script()->airMode = options.flip || options.crash ? RideScript::AirMode::Flip : RideScript::AirMode::Level;
    if (options.crash) {
        // Still leaning back when the ground comes: the bike comes down on its back, the rider head first.
        ride->script()->flipDegrees = CrashFlipDegrees;
        ride->script()->levelAfterFlip = false;
        ride->script()->giveUpShortFlip = false;
        // The new bike is dropped onto the track: it rides on level, no second flip.
        RideScript* script = ride->script();
        ride->onRespawn = [script](CoreMX&) { script->airMode = RideScript::AirMode::Level; };
    }
    if (options.flip || options.crash) {
        // From the kicker's foot until well past the landing the jump's air mode holds.
        auto* flipper = engine::GameObject::Create("FlipAtTheKicker")->AddComponent<FlipAtTheKicker>();
        flipper->ride = ride.get();
        flipper->mode = RideScript::AirMode::Flip;
        flipper->from = track->kickerStart;
        flipper->to = track->kickerLip + 25.0f;
        ride->script()->airMode = RideScript::AirMode::Level;
    }
    // The ride ends at the finish line: past the track's end there is no ground to ride on.
    const RideStats& stats = *ride->stats();
    const float startTime = engine::Time::time();
    const bool finished = runtime.RunUntil([&stats, &track] { return stats.X() >= track->finishX; }, options.seconds);
    const float ridden = engine::Time::time() - startTime;

    std::printf("ride: bike 1975 on track %s, %.1f s, target speed %.1f m/s%s\n", track->level.c_str(),
                static_cast<double>(ridden), static_cast<double>(options.speed),
                options.crash  ? ", backflip over-rotated into the landing"
                : options.flip ? ", backflip over the gap"
                               : "");
    // A respawn starts the watch afresh: what follows it is the ride of the new bike.
    for (const RideSession::Respawn& r : ride->respawns()) {
        std::printf("crash: at x %.1f m, pitch %.0f deg\n", static_cast<double>(r.crashX),
                    static_cast<double>(r.crashPitch));
        std::printf("respawn: at x %.1f m, y %.1f m\n", static_cast<double>(r.position.x),
                    static_cast<double>(r.position.y));
    }
    if (!ride->respawns().empty())
        std::printf("after the respawn: %.1f m ridden\n", static_cast<double>(stats.Distance()));
    std::printf("distance: %.1f m\n", static_cast<double>(stats.Distance()));
    std::printf("top speed: %.1f km/h (%.2f m/s)\n", static_cast<double>(stats.TopSpeed() * 3.6f),
                static_cast<double>(stats.TopSpeed()));
    std::printf("air time: %.2f s (longest %.2f s)\n", static_cast<double>(stats.AirTime()),
                static_cast<double>(stats.LongestAir()));
    std::printf("grounded-state changes: %d\n", stats.GroundedChanges());
    std::string sequence;
    for (GroundedState s : stats.States()) sequence += std::string(sequence.empty() ? "" : " > ") + StateName(s);
    std::printf("grounded states: %s\n", sequence.c_str());
    for (const RideStats::Landing& l : stats.Landings()) {
        std::printf("landing: x %.1f m after %.2f s in the air, pitch %.1f deg, turned %.0f deg, on %s\n",
                    static_cast<double>(l.x), static_cast<double>(l.airTime), static_cast<double>(l.pitch),
                    static_cast<double>(l.rotation), StateName(l.state));
    }
    if (const auto& givenUp = ride->script()->lastFlipGivenUp()) {
        std::printf("flip: given up at the take-off at x %.1f m, %.2f s of air foreseen, %.2f s needed\n",
                    static_cast<double>(givenUp->x), static_cast<double>(givenUp->airSeconds),
                    static_cast<double>(ride->script()->flipDegrees / RideScript::kFlipDegreesPerSecond +
                                        RideScript::kFlipSpareSeconds));
    }
    if (stats.Crashed()) std::printf("crashed at x %.1f m\n", static_cast<double>(stats.CrashX()));
    if (finished)
        std::printf("finish: crossed at x %.1f m after %.1f s\n", static_cast<double>(track->finishX),
                    static_cast<double>(ridden));

    const RideVerdict::Speed speed = RideVerdict::SpeedOf(stats.TopSpeed(), options.speed);
    std::printf("verdict: %s\n", RideVerdict::Describe(speed, options.speed).c_str());
    if (options.crash) {
        std::printf("verdict: %s\n", ride->respawns().empty() ? "no crash"
                                     : stats.Crashed()        ? "crashed, respawned and crashed again"
                                                              : "crashed, respawned and rode on");
    }
    if (options.flip) {
        const float degrees = ride->script()->flipDegrees;
        const RideVerdict::Flip flip = RideVerdict::FlipOf(stats, degrees, track->kickerLip);
        std::printf("verdict: %s\n", RideVerdict::Describe(flip, degrees).c_str());
    }
    ride.reset();
    root::GameRoot::Release();
    return EXIT_SUCCESS;
}

}  // namespace mx::app
