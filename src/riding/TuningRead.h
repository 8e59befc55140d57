#pragma once
// Reads one tuning float through a linked getter. The value counts only when the getter is linked,
// answers, and answers a float (0 included); anything else gives the caller's default. A getter that
// throws (the tuning look-up fails for a bike id it does not know) is logged once per name and read as
// missing: these reads run inside physics steps, where nothing may escape.
#include <string>

#include "src/content/tuning/TuningValue.h"

namespace mx {

class TuningRead {
public:
    TuningRead() = delete;

    static float General(const GeneralValueGetter& getter, const std::string& name, float fallback);
    static float Vehicle(const VehicleValueGetter& getter, const std::string& bikeId, const std::string& name,
                         float fallback);
    // The float inside, or the default for nothing, an int or a bool.
    static float FloatOr(const std::optional<TuningValue>& value, float fallback);
};

}  // namespace mx
