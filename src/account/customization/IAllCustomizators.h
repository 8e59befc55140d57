#pragma once

#include <vector>

#include "src/account/customization/ICustomiztionController.h"

namespace mx {

// The scene's customization controllers, found once and then cached by the implementation.
class IAllCustomizators {
public:
    virtual ~IAllCustomizators() = default;
    // Owned by the scene; use at once, ask again next frame.
    virtual std::vector<ICustomiztionController*> GetCustomizers() = 0;
};

}  // namespace mx
