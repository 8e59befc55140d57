#pragma once

#include <string>
#include <vector>

#include "src/account/customization/IAdditionalAnimationsServerAdapter.h"

namespace mx::standin {

// Until the additional animations exist: the configured parameter names (none by default), each an
// Int preference holding the stored value.
class StandinAdditionalAnimations : public IAdditionalAnimationsServerAdapter {
public:
    std::vector<Preference> GetPreferences() const override;

    std::vector<std::string> parameters;
};

}  // namespace mx::standin
