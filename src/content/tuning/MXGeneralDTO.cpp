/*
 * Reads the general tuning record from JSON and exposes its fields as named properties. Both
 * directions expand the same field macros, where the field's identifier doubles as its JSON key
 * and property name. Renaming a field therefore changes the file format and every lookup by that
 * name.
 */
#include "src/content/tuning/MXGeneralDTO.h"

#include <nlohmann/json.hpp>

#include "src/content/tuning/TuningJsonRead.h"

// Field list in file order: every property list and reader below walks it, so they cannot drift.
// clang-format off
#define MX_GENERAL_FLOATS_A(X) \
    X(MaxSpeed) X(MaxAcceleration) X(ScrubEffectorCoef) X(ScrubEffectorDamp)
// The floats are split in two lists because StartAccelerationEffect, a bool, stands between them
// and is handled by hand in both methods.
#define MX_GENERAL_FLOATS_B(X)                                                                         \
    X(SAEffectForceDown) X(SAEffectTimer) X(MaxSpeedEffect) X(WheelieHelpPower) X(StoppieForce)        \
    X(StoppieFinishHelperPower) X(StoppieForceMinFactor) X(StoppieForceMaxFactor)                      \
    X(StoppieForceMaxAtSpeed) X(StoppieBrakePower) X(BrakePower) X(MoveAccelFactorLeanBack)            \
    X(MoveAccelFactorLeanForward) X(MoveAccelFactorLeanNeutral)
// A new int needs an entry here and a member in the class; reader and property list then follow.
#define MX_GENERAL_INTS(X)                                                                             \
    X(EnergyRefillTime) X(FuelRefillTime) X(EnergyByScrub) X(EnergyBy360) X(FuelByRaceMX)              \
    X(FuelByRaceFMX) X(FuelByRaceSX) X(FuelByRaceMX_m) X(FuelByRaceFMX_m) X(FuelByRaceSX_m)            \
    X(FuelByRaceMX_p) X(FuelByRaceFMX_p) X(FuelByRaceSX_p)
// clang-format on

namespace mx {

std::vector<std::shared_ptr<Property>> MXGeneralDTO::GetProperties() {
    std::vector<std::shared_ptr<Property>> list;
    // Room for the whole list: 18 floats, 1 bool and 13 ints.
    list.reserve(32);
// #f turns the identifier into text, so MaxSpeed becomes the property "MaxSpeed" with a setter and
// getter made from that member.
#define MX_FLOAT_PROP(f) \
    list.push_back(      \
        std::make_shared<Property>(#f, tuning::FloatSetter(f), tuning::FloatGetter(f), "", true, 0.0f, false));
#define MX_INT_PROP(f) \
    list.push_back(std::make_shared<Property>(#f, tuning::IntSetter(f), tuning::IntGetter(f), "", true, 0, false));
    MX_GENERAL_FLOATS_A(MX_FLOAT_PROP)
    list.push_back(std::make_shared<Property>("StartAccelerationEffect", tuning::BoolSetter(StartAccelerationEffect),
                                              tuning::BoolGetter(StartAccelerationEffect), "", true, true, false));
    MX_GENERAL_FLOATS_B(MX_FLOAT_PROP)
    MX_GENERAL_INTS(MX_INT_PROP)
#undef MX_FLOAT_PROP
#undef MX_INT_PROP
    return list;
}

MXGeneralDTO MXGeneralDTO::FromJson(const nlohmann::json& record) {
    MXGeneralDTO dto;
    dto.Id = tuning::ReadString(record, "Id");
    dto.Name = tuning::ReadString(record, "Name");
// For MaxSpeed this expands to dto.MaxSpeed = tuning::ReadFloat(record, "MaxSpeed").
#define MX_READ_FLOAT(f) dto.f = tuning::ReadFloat(record, #f);
#define MX_READ_INT(f) dto.f = tuning::ReadInt(record, #f);
    MX_GENERAL_FLOATS_A(MX_READ_FLOAT)
    dto.StartAccelerationEffect = tuning::ReadBool(record, "StartAccelerationEffect");
    MX_GENERAL_FLOATS_B(MX_READ_FLOAT)
    MX_GENERAL_INTS(MX_READ_INT)
#undef MX_READ_FLOAT
#undef MX_READ_INT
    return dto;
}

}  // namespace mx
