#pragma once
// Charges energy for air tricks during a race, gives some back for a win and locks the 360 control while
// the energy left cannot pay the largest trick cost. Practice races and tutorial levels charge a
// substitute account filled to the real capacity, so practice never uses the player's energy.
#include <functional>
#include <optional>

#include "src/frame/HelperEvents.h"

namespace mx {

class Currency;
class IEnergyView;

class EnergyController {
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
    // race is practice or a tutorial level.
    EnergyController(std::function<Accounts()> accounts, std::function<bool()> isPracticeOrTutorial,
                     IEnergyView* view = nullptr);

    bool devMode = false;
    Helper::FloatVantraEvent _energyValueEvent;

    void Awake();
    Currency* Energy();
    bool IsEnough();
    void CheckPractice();
    void ForceCheckEnough();
    void ScrubWhipHalfDone(float scrub_or_whip);
    void TrickComplete(int trick);
    void RaceFinished(bool playerIsWinner);
    void RefillEnergy();
    // 10 gems for a full energy account; refused without charge when energy is already full.
    bool RefillEnergyByGems();

    std::optional<bool> isFakeEnergy() const { return _isFakeEnergy; }

private:
    void Charge(int index);

    std::function<Accounts()> _accounts;
    std::function<bool()> _isPracticeOrTutorial;
    IEnergyView* _view;
    std::optional<bool> _isFakeEnergy;
};

}  // namespace mx
