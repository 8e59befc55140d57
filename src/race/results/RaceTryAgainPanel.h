#pragma once
// The end of a practice run: the try-again panel, whose restart button the level manager wires.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class RaceTryAgainPanel : public engine::MonoBehaviour {
public:
    RaceTryAgainPanel() = default;
    RaceTryAgainPanel(const RaceTryAgainPanel&) = default;

    engine::Ref<engine::GameObject> RestartButton;

    void ShowPanel();
};

}  // namespace mx
