/*
 * Collects the stored trick variants for upload; a key that is not stored still yields an entry,
 * with empty text, which keeps it distinct from a stored 0.
 */
#include "src/rewards/trickshop/AdditionalAnimationsServerAdapter.h"

#include <string>

#include "src/frame/PrefsHelper.h"

namespace mx {

std::vector<Preference> AdditionalAnimationsServerAdapter::GetPreferences() const {
    std::vector<Preference> result;
    for (const char* name : Parameters) {
        const std::string value = PrefsHelper::HasKey(name) ? std::to_string(PrefsHelper::GetInt(name)) : std::string();
        result.emplace_back(name, value, PreferenceType::Int);
    }
    return result;
}

}  // namespace mx
