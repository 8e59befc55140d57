#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace mx {

class SpinWheelManager;
class VantraAdsButton;

// Counts the wheel's spins after a race and switches its buttons: a win gives two spins, the first free;
// a loss one, behind a rewarded ad. Once no spin is left both spin buttons stay off, the ad button's
// force-disable included, so a ready ad cannot switch it back on.
class SetupSpinManager : public engine::MonoBehaviour {
public:
    SetupSpinManager() = default;
    SetupSpinManager(const SetupSpinManager&) = default;

    // The one that woke last, else the scene's (also while its screen is hidden).
    static SetupSpinManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetSpinCount(bool isWin);
    void Spined();
    void SetActiveAds(bool active);
    void SetActiveFree(bool active);
    void SetActiveFake();
    int SpinCount() const { return _spinCount; }

    engine::Ref<engine::GameObject> WatchAdEntryButton;
    engine::Ref<engine::GameObject> NoAdEntryButton;
    engine::Ref<engine::GameObject> Placeholder;
    engine::Ref<SpinWheelManager> Wheel;
    engine::Ref<engine::Button> FreeSpinButton;
    engine::Ref<engine::Button> AdSpinButton;
    engine::Ref<VantraAdsButton> AdButton;

private:
    int _spinCount = 0;
    static inline engine::Ref<SetupSpinManager> _instance;
};

}  // namespace mx
