#pragma once
// The race scene's 360 button as the energy check sees it: white and usable only while the 360 is
// unlocked and the energy controller reports enough energy; grey and not usable otherwise (also when
// the scene has no energy controller).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace mx {

class Lock360Button : public engine::MonoBehaviour {
public:
    // Null when the scene has no 360 button.
    static Lock360Button* Instance() { return _instance.Get(); }

    engine::Ref<engine::Button> _button;
    // Whether the player owns the 360.
    bool unlocked = true;

    void Awake() override;
    void OnDestroy() override;
    void UpdateActive();

private:
    static inline engine::Ref<Lock360Button> _instance;
};

}  // namespace mx
