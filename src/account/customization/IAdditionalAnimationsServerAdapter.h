#pragma once

#include <vector>

#include "src/account/protocol/Preference.h"

namespace mx {

// The additional rider animations' side of the synced preferences.
class IAdditionalAnimationsServerAdapter {
public:
    virtual ~IAdditionalAnimationsServerAdapter() = default;
    // One Int preference per configured animator parameter name, holding the stored int as decimal
    // text, empty when not stored.
    virtual std::vector<Preference> GetPreferences() const = 0;
};

}  // namespace mx
