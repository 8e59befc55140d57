#pragma once
// A spawned vehicle's view of the catalogue's indices: flips, straight jumps, wheelies and stoppies
// raise their tricks by catalogue index through it. Holds the catalogue by checked handle; once the
// catalogue is gone every name and position answers -1.
#include <string>

#include "engine/core/Ref.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/riding/abilities/ITrickIndexSource.h"

namespace mx {

class CatalogueTrickIndexSource final : public ITrickIndexSource {
public:
    explicit CatalogueTrickIndexSource(AllMXTricksManager* catalogue) : catalogue_(catalogue) {}

    int GetTrickIndexByName(const std::string& trick) const override;
    int GetTrickIndexByCategory(int index, int category) const override;

private:
    engine::Ref<AllMXTricksManager> catalogue_;
};

}  // namespace mx
