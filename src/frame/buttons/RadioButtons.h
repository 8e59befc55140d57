#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace mx {

// A radio group of toggles in which the toggle that is on cannot be clicked again (it would turn off).
class RadioButtons : public engine::MonoBehaviour {
public:
    RadioButtons() = default;
    RadioButtons(const RadioButtons&) = default;

    std::vector<engine::Ref<engine::Toggle>> _toggles;

    // The index of the first toggle that is on; 0 when none is.
    int GetActive() const;

    void Awake() override;
};

}  // namespace mx
