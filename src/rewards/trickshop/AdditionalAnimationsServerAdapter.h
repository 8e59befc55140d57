#pragma once

#include <vector>

#include "src/account/customization/IAdditionalAnimationsServerAdapter.h"

namespace mx {

// The current trick variants the login sync uploads: "CurrentScrub", "CurrentWhip" and "Current360", each
// an Int preference with the stored value, or none when not stored.
class AdditionalAnimationsServerAdapter final : public IAdditionalAnimationsServerAdapter {
public:
    static constexpr const char* Parameters[] = {"CurrentScrub", "CurrentWhip", "Current360"};

    std::vector<Preference> GetPreferences() const override;
};

}  // namespace mx
