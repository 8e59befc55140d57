#pragma once

#include "src/account/customization/IAllCustomizators.h"

namespace mx::standin {

// Until the customization screens exist: a scene without customization controllers.
class StandinAllCustomizators : public IAllCustomizators {
public:
    std::vector<ICustomiztionController*> GetCustomizers() override { return {}; }
};

}  // namespace mx::standin
