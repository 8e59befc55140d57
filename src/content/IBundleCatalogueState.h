#pragma once

#include "src/frame/IService.h"

namespace mx {

// What the loading scene waits for: the local bundle catalogue is in place. The bundle catalogue
// holder registers itself under this type in the service container.
class IBundleCatalogueState : public IService {
public:
    virtual bool Initialized() const = 0;
};

}  // namespace mx
