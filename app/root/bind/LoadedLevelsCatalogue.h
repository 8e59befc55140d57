#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/levels/ILevelsCatalogueSource.h"
#include "src/levels/MenuLevelsDTO.h"

namespace mx::root {

// The level menus read the content holders' levels catalogue (local copy, replaced after each content
// download). Its text is decoded once per change.
class LoadedLevelsCatalogue final : public ILevelsCatalogueSource {
public:
    bool Initialized() const override;
    std::shared_ptr<LevelsPlayMode> GetLevelsPlayMode(PlayMode playMode) const override;

private:
    const MenuLevelsDTO* Current() const;

    mutable std::string _decodedText;
    mutable std::optional<MenuLevelsDTO> _decoded;
};

}  // namespace mx::root
