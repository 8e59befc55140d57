#pragma once
// The riding test track, built in code: a flat run-up, a kicker, a gap and a landing deck with a long
// down-slope, then flat ground, as one triangle-mesh collider on the ground layer. The riding tests,
// the ride benchmark and the headless ride mode use this one track. Motion is in the x/y plane at z 0.
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
}

namespace mx {

class TestTrack {
public:
    TestTrack() = delete;

    static constexpr const char* SceneName = "RideTestTrack";
    static constexpr float StartX = -40.0f;
    static constexpr float KickerStartX = 90.0f;
    static constexpr float KickerLipX = 96.0f;
    static constexpr float LipHeight = 2.2f;
    static constexpr float LandingFaceX = 102.0f;
    static constexpr float DeckHeight = 2.8f;
    static constexpr float SlopeStartX = 103.0f;
    static constexpr float SlopeEndX = 118.0f;
    static constexpr float EndX = 1500.0f;
    static constexpr float HalfWidth = 3.0f;
    static constexpr float GroundFriction = 1.0f;

    // The top surface of the track as (x, y) points, left to right.
    static std::vector<engine::Vector2> Profile();
    // Ground height under x (the highest surface point there; walls count as their top).
    static float HeightAt(float x);
    // Slope of the surface under x, degrees (positive uphill; walls read as flat).
    static float SlopeAt(float x);
    // Where a rider is spawned: just above the run-up, facing +x.
    static engine::Vector3 SpawnPosition();

    // Installs the riding layers and builds the track in the active scene; returns its object.
    static engine::GameObject* Build();
    // Registers SceneName with the scene manager (the scene holds just the track).
    static void RegisterScene();
};

}  // namespace mx
