#pragma once
// A tuning value as the tuning holder hands it out (a float, an int or a bool), and the two getter
// shapes a spawned vehicle is linked with. Only std types, so the tuning holder can offer methods of
// exactly these shapes without knowing the riding code.
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace mx {

using TuningValue = std::variant<float, int, bool>;

// (name) -> the general record's value, or nothing.
using GeneralValueGetter = std::function<std::optional<TuningValue>(const std::string& name)>;
// (bike id, name) -> the per-bike record's value, or nothing.
using VehicleValueGetter =
    std::function<std::optional<TuningValue>(const std::string& bikeId, const std::string& name)>;

}  // namespace mx
