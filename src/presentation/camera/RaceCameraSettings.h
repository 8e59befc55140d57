#pragma once
// The race cameras' scene values, shipped as the content "Cameras/RaceCamera": the follow camera's
// distances and rates, the four framings of the race camera modes (MX close, MX far, FMX close, FMX
// far), the intro cut-scene's timings and the FMX ramp camera's two ramp views. A missing or broken file logs an error
// and leaves the defaults below, which frame a race as well.
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/MathTypes.h"

namespace mx {

struct CameraModeRow {
    float targetOffsetX = 0.0f;  // the look point's side offset
    float lookatOffsetX = 0.0f;  // the camera's side offset from the look point
    float distance = 10.0f;
    bool joystick = true;
    bool button360 = false;
};

// Where the ramp camera stands to show one ramp and where it looks, from the rider's start.
struct RampView {
    engine::Vector3 from{0.0f};
    engine::Vector3 lookAt{0.0f};
};

struct RaceCameraSettings {
    static constexpr const char* Asset = "Cameras/RaceCamera";

    // Follow camera.
    float distanceDamping = 2.0f;
    float height = 2.0f;
    float heightDamping = 2.0f;
    // Rows by mode index.
    std::array<CameraModeRow, 4> modes{
        CameraModeRow{4.5f, 0.0f, 12.0f, true, false}, CameraModeRow{4.5f, 0.0f, 18.0f, true, false},
        CameraModeRow{1.5f, -1.5f, 14.0f, true, true}, CameraModeRow{1.5f, -2.0f, 20.0f, true, true}};
    // Intro cut-scene.
    float awaitBeforeCinematicIntro = 0.0f;
    float cinematicIntroDuration = 10.0f;
    float crossfadeDuration = 0.5f;
    bool randomDuration = false;
    float clipsDurationMin = 2.0f;
    float clipsDurationMax = 2.0f;
    float clipsDurationsFixed = 2.0f;
    int firstAnimationsCount = 1;
    int otherAnimationsCount = 2;
    std::string introController = "Cameras/IntroCamera";
    // Ramp camera: the standard ramp's view, then the superkick ramp's.
    std::array<RampView, 2> ramps{RampView{{4.0f, 3.5f, -16.0f}, {12.0f, 1.0f, 0.0f}},
                                  RampView{{10.0f, 7.0f, -24.0f}, {22.0f, 3.0f, 0.0f}}};

    // From the shipped content (cached per loaded text); the defaults when it is missing or broken.
    static const RaceCameraSettings& Shipped();
    // From a description; fields it lacks keep their defaults, a wrong type logs and keeps the default.
    static RaceCameraSettings Read(const nlohmann::json& description);
};

}  // namespace mx
