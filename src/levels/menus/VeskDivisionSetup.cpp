/*
 * Gives the practice card its special behaviour: on enable it finds the event division and sets
 * the card up with it, and a play request passes the password gate and the bundle check before the
 * run starts. The password popup leads back through CompleteCallback into PlayDivision, so the
 * bundles are checked after it too.
 */
#include "src/levels/menus/VeskDivisionSetup.h"

#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/levels/Division.h"
#include "src/levels/menus/CheckSpecialPass.h"
#include "src/levels/menus/DivisionCardRules.h"
#include "src/levels/menus/SpecialModeGate.h"
#include "src/levels/menus/UISetupPracticeDivisionObject.h"

namespace mx {

void VeskDivisionSetup::OnEnable() {
    if (_division) return;
    _division = SpecialModeGate::FindEventDivision();
    if (!_division) return;
    if (UISetupPracticeDivisionObject* card = _divisionSetup.Get())
        card->Setup(PlayMode::SpecialVesk, _division, false);
}

void VeskDivisionSetup::PlayDivision() {
    if (!_division) return;
    SpecialModeGate::CheckPasswordQuality();
    if (SpecialModeGate::CheckNeedPassword()) {
        if (CheckSpecialPass* popup = _checkSpecialPass.Get()) {
            popup->Show(&SpecialModeGate::CheckPass, [self = engine::Ref<VeskDivisionSetup>(this)] {
                if (VeskDivisionSetup* setup = self.Get()) setup->CompleteCallback();
            });
        }
        return;
    }
    if (!DivisionCardRules::MissingBundles(*_division).empty()) {
        // The download is left to the listeners of OnDownload; nothing here resumes the run
        // afterwards.
        OnDownload.Invoke();
        return;
    }
    SpecialModeGate::StartRun(_division);
}

int VeskDivisionSetup::FuelCost() {
    // Without a division the cost is that of MX.
    const LevelDisciplineMode discipline = _division ? _division->Discipline() : LevelDisciplineMode::MX;
    return CurrenciesCostsHolder::RaceFuelCost(PlayMode::Multiplayer, discipline, true);
}

void VeskDivisionSetup::CompleteCallback() {
    // Marked first, because PlayDivision asks the gate again.
    SpecialModeGate::MarkPassed();
    PlayDivision();
}

}  // namespace mx
