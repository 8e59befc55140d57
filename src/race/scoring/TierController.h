#pragma once
// The in-race tier selector: the tier keys and buttons choose the tier that the trick joystick adds
// to its slot (trick number = slot + tier x 8). A second press of the same tier within
// tierClickTime fixes it, so it survives tricks; a later single press of the active tier returns
// to tier 0. Every change is announced with the message "TierChangeHandle" under the root.
#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace mx {

class TierController : public engine::MonoBehaviour {
public:
    static TierController* Instance();

    float lastTierChangeTime = 0.0f;
    float tierClickTime = 0.3f;
    bool isTierFixed = false;
    int oldTier = 0;
    int currentTier = 0;
    bool isPressed = false;
    int oldITier = -1;

    // Where the pressed tier comes from: the first pressed bought tier, -1 when none. The riding
    // input by default; tests and tutorials may plug in their own.
    std::function<int()> TierButtonSource;

    int CurrentTier() const { return currentTier; }
    void set_CurrentTier(int value);
    void ResetTier();
    void GetInput();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static TierController* instance_;
};

}  // namespace mx
