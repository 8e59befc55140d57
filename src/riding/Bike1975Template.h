#pragma once
// The rider template of bike "1975": a bike (frame, swing arm and rear wheel on a sprung hinge, front
// fork on a sprung slide with its wheel) and a rider (the hips body on the joint the lean drives,
// carrying a limp-able ragdoll of pelvis, torso, head, arms and legs), all confined to the x/y plane.
#include <string_view>

namespace mx {

class Bike1975Template {
public:
    Bike1975Template() = delete;
    static constexpr const char* BikeId = "1975";
    static constexpr const char* TemplateName = "Rider_1975";
    // The data template (JSON text, the engine's data template format).
    static std::string_view Json();
};

}  // namespace mx
