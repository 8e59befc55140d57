/*
 * Turns the configured parameter names into preferences, one per name and in the same order, read
 * afresh from the store on each call.
 */
#include "src/customization/standin/StandinAdditionalAnimations.h"

#include "src/frame/PrefsHelper.h"

namespace mx::standin {

std::vector<Preference> StandinAdditionalAnimations::GetPreferences() const {
    std::vector<Preference> result;
    result.reserve(parameters.size());
    for (const auto& name : parameters) {
        // The HasKey test keeps a name never stored apart from one stored as 0, which goes out as
        // "0".
        const std::string value = PrefsHelper::HasKey(name) ? std::to_string(PrefsHelper::GetInt(name)) : std::string();
        result.emplace_back(name, value, PreferenceType::Int);
    }
    return result;
}

}  // namespace mx::standin
