#pragma once
// The label shown while the opponent's ghost rides its FMX turn: "<nickname> turn. Please wait.",
// written each time it is shown; empty without ghost data.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class UpdatePeepingGhostNick : public engine::MonoBehaviour {
public:
    UpdatePeepingGhostNick() = default;
    UpdatePeepingGhostNick(const UpdatePeepingGhostNick&) = default;

    void OnEnable() override;
};

}  // namespace mx
