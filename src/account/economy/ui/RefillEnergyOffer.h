#pragma once
// The in-race energy offer: on the round-title transition of a head-to-head MX or SX race (not
// practice), when energy is at or below 80% of its capacity and the player has the 10 gems, a bar
// offers a full refill; it goes on the red light.
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

class IRaceSceneLink;
class ITopPanelAnimator;

class RefillEnergyOffer : public engine::MonoBehaviour {
public:
    static RefillEnergyOffer* Instance() { return _instance.Get(); }

    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::GameObject> _offerMouldset;  // the bar's template; carries an ITopPanelAnimator
    engine::Ref<engine::GameObject> _offerInstance;
    // Set when the bar is made; tests may give their own.
    ITopPanelAnimator* _panelAnimator = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    // A head-to-head MX or SX race that is not practice.
    static bool RaceQualifies();

private:
    ITopPanelAnimator* Bar();

    std::shared_ptr<IRaceSceneLink> _race;  // kept while listening, so its events outlive the listener
    engine::Event<>* _roundTitle = nullptr;
    engine::Event<>* _redState = nullptr;
    engine::Delegate<void()> _showListener;
    engine::Delegate<void()> _hideListener;
    static inline engine::Ref<RefillEnergyOffer> _instance;
};

}  // namespace mx
