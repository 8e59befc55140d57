#pragma once

#include <string>
#include <vector>

#include "src/account/customization/IAllCustomizators.h"
#include "src/replays/IBikeCatalog.h"

namespace mx {

// The profile sync's and the replays' view of the customization: the controllers of the scene's
// registry (none in a scene without one) and the bike ids of the game.
class SceneCustomizators final : public IAllCustomizators, public IBikeCatalog {
public:
    std::vector<ICustomiztionController*> GetCustomizers() override;
    std::vector<std::string> bikesId() const override;
};

}  // namespace mx
