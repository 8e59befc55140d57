#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace mx {

// The foam-pit entry's fuel label: the practice fuel of one FMX race, shown when enabled.
class UIFmxPracticeSetup : public engine::MonoBehaviour {
public:
    UIFmxPracticeSetup() = default;
    UIFmxPracticeSetup(const UIFmxPracticeSetup&) = default;

    engine::Ref<engine::Text> _fuelCost;

    void OnEnable() override;
};

}  // namespace mx
