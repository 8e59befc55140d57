#pragma once
// The race screen's riding controls, built from the layout content "Riding/RaceControls": the lean
// buttons and the accelerator and brake on their two side panels with the side switch and its two
// layouts, the riding input handler that reads them, the trick joystick with its slot arrows and
// names, tier buttons and names button, and the scrub/whip switch with its lock. A value the layout
// lacks takes the builder's default.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "src/riding/controls/TransformSet.h"

namespace engine {
class GameObject;
}

namespace mx {

class TrickJoystik;

class RaceControls {
public:
    static constexpr const char* LayoutAsset = "Riding/RaceControls";

    struct Layout {
        engine::Vector2 buttonSize{110.0f, 110.0f};
        engine::Vector2 panelSize{260.0f, 130.0f};
        engine::Vector2 panelInset{150.0f, 85.0f};  // a panel's centre from its bottom corner
        TransformSet accelOnRight;
        TransformSet accelOnLeft;
        engine::Vector2 joystickPosition{0.0f, 110.0f};  // from the bottom centre
        float joystickSize = 150.0f;
        float thumbSize = 60.0f;
        float radius = 75.0f;
        int arrows = 8;
        float labelRadius = 105.0f;
        int tiers = 8;
        engine::Vector2 tiersPosition{0.0f, -45.0f};  // from the top centre
        float tierSize = 48.0f;
        float tierSpacing = 56.0f;
        engine::Vector2 namesPosition{0.0f, -100.0f};  // from the top centre
        engine::Vector2 namesSize{150.0f, 36.0f};
        engine::Vector2 scrubPosition{0.0f, 25.0f};  // from the bottom centre
        engine::Vector2 scrubSize{110.0f, 36.0f};
        // See-through, so the ride stays visible under the controls.
        engine::Color buttonColor{1.0f, 1.0f, 1.0f, 0.3f};
        engine::Color joystickColor{1.0f, 1.0f, 1.0f, 0.15f};
        engine::Color thumbColor{1.0f, 1.0f, 1.0f, 0.45f};
    };

    RaceControls() = delete;
    // The layout of a description; what is missing or not a number keeps its default.
    static Layout Read(const nlohmann::json& description);
    // Builds the controls in the active scene (the layout content, else the defaults); the canvas.
    static engine::GameObject* Build();
    static engine::GameObject* Build(const Layout& layout);
    // The joystick of built controls; null for anything else.
    static TrickJoystik* JoystickOf(engine::GameObject* controls);
};

}  // namespace mx
