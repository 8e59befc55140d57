#pragma once
// Charges energy for air tricks during a race, gives some back for a win and locks the 360 control while
// the energy left cannot pay the largest trick cost. Practice races and tutorial levels charge a
// substitute account filled to the real capacity, so practice never uses the player's energy. One per
// race scene (a second one destroys itself when it wakes). Main thread only.
//
// The race scene binds the trick notifications: the scrub slider's half-done (0 scrub, 1 whip) to
// ScrubWhipHalfDone, the trick animation's completion (the trick index) to TrickComplete, the results'
// race completion to RaceFinished; the results panel calls RefillEnergy when it shows.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "src/frame/HelperEvents.h"

namespace mx {

class Currency;
class IEnergyView;
class IRaceSceneLink;

class EnergyController : public engine::MonoBehaviour {
public:
    static constexpr int Trick360Index = 64;  // the riding input's index of the 360
    static constexpr int WinEnergy = 25;
    static constexpr int RefillGemsPrice = 10;

    struct Accounts {
        Currency* Energy = nullptr;
        Currency* FakeEnergy = nullptr;
        Currency* Gems = nullptr;
    };

    // accounts: the currency controller's when left empty. isPracticeOrTutorial: whether the current
    // race is practice or a tutorial level; the race scene link's answer when left empty. view: the
    // lock panel and colours of the scene fields below when left empty.
    EnergyController(std::function<Accounts()> accounts = {}, std::function<bool()> isPracticeOrTutorial = {},
                     IEnergyView* view = nullptr);
    EnergyController(const EnergyController& other);

    // The registered controller, else one found in the loaded scenes; null outside a race scene.
    static EnergyController* Instance();

    // Scene fields.
    engine::Ref<engine::GameObject> _lockSlider360Panel;
    engine::Ref<engine::GameObject> _slider360PanelRoot;
    std::vector<engine::Ref<engine::Graphic>> _graphics;
    engine::Color _activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool devMode = false;
    Helper::FloatVantraEvent _energyValueEvent;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Currency* Energy();
    bool IsEnough();
    void CheckPractice();
    void ForceCheckEnough();
    // Lock panel shown exactly when not enough; graphics recoloured (own alpha kept); the 360 button
    // rereads IsEnough.
    void CheckEnoughtAndUpdateViewInputs(bool enought);
    void ScrubWhipHalfDone(float scrub_or_whip);
    void TrickComplete(int trick);
    void RaceFinished(bool playerIsWinner);
    void RefillEnergy();
    // 10 gems for a full energy account; refused without charge when energy is already full.
    bool RefillEnergyByGems();
    // An editing aid: every graphic under the 360 panel root, inactive ones included.
    void FillGraphics();

    std::optional<bool> isFakeEnergy() const { return _isFakeEnergy; }

private:
    void Charge(int index);

    std::function<Accounts()> _accounts;
    std::function<bool()> _isPracticeOrTutorial;
    IEnergyView* _view;
    std::optional<bool> _isFakeEnergy;
    std::shared_ptr<IRaceSceneLink> _race;  // kept while listening, so its events outlive the listener
    engine::Event<>* _prepareRace = nullptr;
    engine::Delegate<void()> _prepareListener;

    static inline engine::Ref<EnergyController> _instance;
};

}  // namespace mx
