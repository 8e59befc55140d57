#pragma once
// Tuning reads of the abilities and setups through their vehicle's linked getters: the default when
// there is no vehicle core, no getter, no such value or a value that is not a float.
namespace mx {

class CoreMX;

class AbilityTuning {
public:
    AbilityTuning() = delete;
    static float Vehicle(const CoreMX* core, const char* name, float fallback);
    static float General(const CoreMX* core, const char* name, float fallback);
};

}  // namespace mx
