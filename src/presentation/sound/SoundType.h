#pragma once
// The kinds of engine sound a bike plays, its sound state and the engine stroke that picks the clips.
#include <optional>
#include <string_view>

namespace mx {

enum class SoundType {
    Start = 0,
    Accelerate = 1,
    Let_Go_Accelerate_Brake = 2,
    Leave_Ground_Begin_Air = 3,
    In_Air_Start = 4,
    In_Air_Hold = 5,
    In_Air_Start_Hold_Stop = 6,
    Bike_Idle = 7,
    In_Air_Background = 8,
    Bike_Idle_Tap_Accelerate = 9,
    HoldOnClutch = 10,
};
constexpr int kSoundTypeCount = 11;

// The kind's name as the sound table writes it ("Bike_Idle"); none for a name it does not know.
const char* SoundTypeName(SoundType type);
std::optional<SoundType> SoundTypeFromName(std::string_view name);

enum class VehicleSoundState { NotMove = 0, MoveOnGround = 1, InAir = 2 };

enum class EngineStroke { Stroke4 = 0, Stroke2 = 1 };

}  // namespace mx
