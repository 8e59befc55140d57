/*
 * Holds a light's settings as plain values with getters and setters. Only intensity is checked on
 * the way in; the other setters store what they are given. GetLights keeps no list of its own,
 * unlike Camera, and asks Object on each call.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <vector>

namespace engine {

// The values are written out, so reordering the names does not change their numbers.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light as data: type, colour, intensity, range, shadows.
class Light : public Behaviour {
public:
    Light() = default;
    Light(const Light&) = default;

    // Every light on an active object, enabled or not.
    static std::vector<Light*> GetLights(bool includeInactive = false);

    LightType type() const { return type_; }
    void set_type(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void set_intensity(float v);
    float range() const { return range_; }
    void set_range(float v) { range_ = v; }
    float spotAngle() const { return spotAngle_; }
    void set_spotAngle(float v) { spotAngle_ = v; }
    LightShadows shadows() const { return shadows_; }
    void set_shadows(LightShadows s) { shadows_ = s; }

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    // range_ and spotAngle_ are kept whatever the type, so switching type_ back and forth loses
    // neither.
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
};

}  // namespace engine
