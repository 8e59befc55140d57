#pragma once

#include "src/content/IBundleCatalogueState.h"

namespace mx::standin {

// Stands for the bundle catalogue holder until it exists: always in place, so scene changes do not
// wait on it.
class ReadyBundleCatalogue final : public IBundleCatalogueState {
public:
    bool Initialized() const override { return true; }
};

}  // namespace mx::standin
