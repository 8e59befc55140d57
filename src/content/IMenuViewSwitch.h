#pragma once

#include "src/frame/IService.h"

namespace mx {

// The menu's view switch as the scene loader uses it. Registered in the service container by the
// menu panels' side; while nothing is registered the request is logged and dropped.
class IMenuViewSwitch : public IService {
public:
    // Switches the menu to its tutorials view, animated (not immediately).
    virtual void ShowTutorialsMenu() = 0;
};

}  // namespace mx
