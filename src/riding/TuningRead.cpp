/*
 * Turns an optional, typed tuning answer into a plain float. General and Vehicle call the linked
 * getter inside a try block and let FloatOr unpack the answer; an exception is logged and ends in
 * the same fallback as a missing value.
 */
#include "src/riding/TuningRead.h"

#include <exception>
#include <unordered_set>

#include "engine/core/Debug.h"

namespace mx {

namespace {

// One line per failing name is enough: the same read repeats every physics step.
void LogFailureOnce(const std::string& what, const std::string& detail) {
    static std::unordered_set<std::string> logged;
    // Tested before the insert, so the set stops growing at 257 entries, and from then on no new
    // failure is logged.
    if (logged.size() > 256) return;
    if (!logged.insert(what).second) return;
    engine::Debug::LogError("Tuning value " + what + " could not be read (" + detail + "); using its default");
}

}  // namespace

float TuningRead::FloatOr(const std::optional<TuningValue>& value, float fallback) {
    if (!value) return fallback;
    if (const float* f = std::get_if<float>(&*value)) return *f;
    return fallback;
}

float TuningRead::General(const GeneralValueGetter& getter, const std::string& name, float fallback) {
    if (!getter) return fallback;
    try {
        return FloatOr(getter(name), fallback);
    } catch (const std::exception& e) {
        LogFailureOnce("\"" + name + "\"", e.what());
    } catch (...) {
        LogFailureOnce("\"" + name + "\"", "unknown error");
    }
    return fallback;
}

float TuningRead::Vehicle(const VehicleValueGetter& getter, const std::string& bikeId, const std::string& name,
                          float fallback) {
    if (!getter) return fallback;
    try {
        return FloatOr(getter(bikeId, name), fallback);
    } catch (const std::exception& e) {
        // The bike id is part of the key, so the same value failing for two bikes gives two log
        // lines.
        LogFailureOnce("\"" + name + "\" of bike \"" + bikeId + "\"", e.what());
    } catch (...) {
        LogFailureOnce("\"" + name + "\" of bike \"" + bikeId + "\"", "unknown error");
    }
    return fallback;
}

}  // namespace mx
