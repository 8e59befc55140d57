#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "src/levels/menus/DivisionSetup.h"

namespace mx {

class CheckSpecialPass;
class Division;
class UISetupPracticeDivisionObject;

// The special card's strategy: the password gate, then the download of the event's bundles, then a
// practice run without a ghost on the event's first track. Main thread only.
class VeskDivisionSetup : public DivisionSetup {
public:
    VeskDivisionSetup() = default;
    VeskDivisionSetup(const VeskDivisionSetup&) = default;

    std::shared_ptr<Division> _division;
    engine::Ref<UISetupPracticeDivisionObject> _divisionSetup;
    engine::Ref<CheckSpecialPass> _checkSpecialPass;

    void PlayDivision() override;
    // The practice fuel of one Multiplayer race of the event's discipline.
    int FuelCost() override;
    void CompleteCallback();

    void OnEnable() override;
};

}  // namespace mx
