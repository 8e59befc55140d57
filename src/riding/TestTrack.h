#pragma once
// The riding test track, from the content file "Riding/TestTrack": a flat run-up, a kicker with a
// rounded foot, a gap, a landing with a ramped face, a rounded knuckle and a long down-slope that runs
// out into flat ground, as one triangle-mesh collider on the ground layer. The riding tests, the ride
// benchmark and the headless ride mode use this one track. Motion is in the x/y plane at z 0. The
// file holds the surface as (x, y) points, the track's half width, the ground friction, the spawn
// point, named marks along x and the respawn zones (a point's x, its zone length and side); it is read
// once per running engine.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
}

namespace mx {

class TestTrack : public engine::EngineSystem {
public:
    static constexpr const char* SceneName = "RideTestTrack";

    // Marks along the track (metres of x); 0 when the track did not load.
    static float StartX();
    static float KickerStartX();   // where the kicker's rounded foot begins
    static float KickerLipX();     // the take-off edge
    static float LandingStartX();  // the foot of the landing's face
    static float SlopeEndX();      // where the landing's run-out meets the flat
    static float EndX();
    static float Mark(const std::string& name);
    static float HalfWidth();
    static float GroundFriction();

    // The top surface of the track as (x, y) points, left to right (empty when it did not load).
    static std::vector<engine::Vector2> Profile();
    // Ground height under x.
    static float HeightAt(float x);
    // Slope of the surface under x, degrees (positive uphill).
    static float SlopeAt(float x);
    // Where a rider is spawned: just above the run-up, facing +x.
    static engine::Vector3 SpawnPosition();
    struct RespawnZone {
        float x = 0.0f;
        float length = 0.0f;
        bool toLeft = false;
    };
    static std::vector<RespawnZone> RespawnZones();
    struct FoamPit {
        float fromX = 0.0f;
        float toX = 0.0f;
        float height = 0.0f;  // above the ground at its middle
    };
    static std::vector<FoamPit> FoamPits();

    // Installs the riding layers and builds the track in the active scene, with a respawn point on the
    // ground at each zone and a foam pit trigger over each pit; returns its object, or null with an error line when the
    // track content is missing or broken.
    static engine::GameObject* Build();
    // Registers SceneName with the scene manager (the scene holds just the track).
    static void RegisterScene();

    // Reads a track description; false (with the reason) when it is not a usable track: at least two
    // finite points with x rising, a positive half width, respawn zones of a finite x and a positive
    // length, foam pits from x to a larger x with a positive height.
    bool Read(const nlohmann::json& description, std::string* why);

private:
    static const TestTrack& Current();
    bool loaded_ = false;
    std::vector<engine::Vector2> profile_;
    std::map<std::string, float> marks_;
    float halfWidth_ = 3.0f;
    float friction_ = 1.0f;
    engine::Vector3 spawn_{0.0f, 0.05f, 0.0f};
    std::vector<RespawnZone> respawnZones_;
    std::vector<FoamPit> foamPits_;
};

}  // namespace mx
