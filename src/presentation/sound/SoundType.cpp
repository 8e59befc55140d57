#include "src/presentation/sound/SoundType.h"

namespace mx {

namespace {

constexpr const char* kNames[kSoundTypeCount] = {"Start",
                                                 "Accelerate",
                                                 "Let_Go_Accelerate_Brake",
                                                 "Leave_Ground_Begin_Air",
                                                 "In_Air_Start",
                                                 "In_Air_Hold",
                                                 "In_Air_Start_Hold_Stop",
                                                 "Bike_Idle",
                                                 "In_Air_Background",
                                                 "Bike_Idle_Tap_Accelerate",
                                                 "HoldOnClutch"};

}  // namespace

const char* SoundTypeName(SoundType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kSoundTypeCount ? kNames[i] : "";
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    for (int i = 0; i < kSoundTypeCount; ++i) {
        if (name == kNames[i]) return static_cast<SoundType>(i);
    }
    return std::nullopt;
}

}  // namespace mx
