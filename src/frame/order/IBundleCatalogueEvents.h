#pragma once

#include "engine/core/Delegate.h"

namespace mx {

// The bundle catalogue holder as the splash sees it: raised each time a bundle catalogue has been read
// (the local copy first). The holder registers itself in the service container under this type.
class IBundleCatalogueEvents {
public:
    virtual ~IBundleCatalogueEvents() = default;
    virtual void AddAllBundlesLoadedListener(const engine::Delegate<void()>& listener) = 0;
    virtual void RemoveAllBundlesLoadedListener(const engine::Delegate<void()>& listener) = 0;
};

}  // namespace mx
