#pragma once
// The beta notice: a one-time popup per run, shown when the scene asks for it and the switch is on.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class BetaVersion : public engine::MonoBehaviour {
public:
    bool NeedToShowBetaPopup = false;
    static inline bool _popupShowed = false;

    // Bound in the scene; shows the scene popup through the scene's older-popup actions.
    void ShowBetaPopup();
};

}  // namespace mx
