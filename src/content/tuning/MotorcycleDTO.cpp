/*
 * Turns one bike's JSON record into float fields and lists those fields as tunable properties.
 * Both jobs expand the same MX_BIKE_FIELDS rows, so a value added there is read and listed
 * together, once the header has the member. FromJson fills a plain copy; the properties are bound
 * later, to whichever record GetProperties is called on.
 */
#include "src/content/tuning/MotorcycleDTO.h"

#include <nlohmann/json.hpp>

#include "src/content/tuning/TuningJsonRead.h"

// (field, view name, reference value) in file order.
// clang-format off
#define MX_BIKE_FIELDS(X)                                                                              \
    X(MoveMaxSpeed, "Move Max Speed", 60.0f) X(MoveAccelleration, "Move Accelleration", 60.0f)         \
    X(SuspFrontSpring, "Susp Front Spring", 785.0f) X(SuspFrontDamper, "Susp Front Damper", 75.0f)     \
    X(SuspRearSpring, "Susp Rear Spring", 330.0f) X(SuspRearDamper, "Susp Rear Damper", 28.0f)         \
    X(FrictionBack, "Friction Back", 1.25f) X(FrictionNeutral, "Friction Neutral", 1.17f)              \
    X(FrictionForvard, "Friction Forvard", 1.0f) X(Mass, "Mass", 100.0f) X(MassRider, "MassRider", 100.0f)
// clang-format on

namespace mx {

std::vector<std::shared_ptr<Property>> MotorcycleDTO::GetProperties() {
    std::vector<std::shared_ptr<Property>> list;
    list.reserve(11);
// #f makes the member's own spelling the property name, so lookups must ask for
// "MoveAccelleration" and "FrictionForvard" exactly so.
#define MX_BIKE_PROP(f, view, ref) \
    list.push_back(                \
        std::make_shared<Property>(#f, tuning::FloatSetter(f), tuning::FloatGetter(f), view, true, ref, false));
    MX_BIKE_FIELDS(MX_BIKE_PROP)
#undef MX_BIKE_PROP
    return list;
}

MotorcycleDTO MotorcycleDTO::FromJson(const nlohmann::json& record) {
    MotorcycleDTO dto;
    dto.Id = tuning::ReadString(record, "Id");
    dto.Name = tuning::ReadString(record, "Name");
// The JSON key is the member name too: renaming a member makes its old key read as 0.
#define MX_READ_BIKE(f, view, ref) dto.f = tuning::ReadFloat(record, #f);
    MX_BIKE_FIELDS(MX_READ_BIKE)
#undef MX_READ_BIKE
    return dto;
}

}  // namespace mx
