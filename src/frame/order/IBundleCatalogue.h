#pragma once

#include "engine/core/Delegate.h"

namespace mx {

// The bundle catalogue holder as the splash and the loading scene see it: whether the local catalogue
// is in place, and an event raised each time a bundle catalogue has been read (the local copy first).
// The holder registers itself in the service container under this type.
class IBundleCatalogue {
public:
    virtual ~IBundleCatalogue() = default;
    virtual bool Initialized() const = 0;
    virtual void AddAllBundlesLoadedListener(const engine::Delegate<void()>& listener) = 0;
    virtual void RemoveAllBundlesLoadedListener(const engine::Delegate<void()>& listener) = 0;
};

}  // namespace mx
