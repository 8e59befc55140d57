/*
 * Wires the trick joystick to the catalogue and the tier selector once, at Start. Names are handed
 * over as a list, while availability, tier and fixed state go in as callbacks that are asked again
 * on each use. If either the catalogue or the joystick is absent, it logs and leaves the joystick
 * untouched.
 */
#include "src/race/scoring/TrickJoystikMXSetup.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/race/scoring/TierController.h"
#include "src/riding/TrickJoystik.h"

namespace mx {

void TrickJoystikMXSetup::Start() {
    if (!Catalogue) Catalogue = AllMXTricksManager::Instance();
    if (!Joystick) Joystick = GetComponent<TrickJoystik>();
    AllMXTricksManager* catalogue = Catalogue.Get();
    TrickJoystik* joystick = Joystick.Get();
    if (catalogue == nullptr) {
        engine::Debug::Log("Can't find AllMXTricksManager.Instance for SetupJoystick");
        return;
    }
    if (joystick == nullptr) {
        engine::Debug::Log("Can't find TrickJoystik for SetupJoystick");
        return;
    }
    std::vector<std::string> names;
    for (const AllMXTricksManager::TrickData& t : catalogue->Tricks())
        if (t.Category == AllMXTricksManager::AnimationCategory) names.push_back(t.Name);
    // The callback outlives Start, so it captures a Ref and tests it on each call instead of
    // keeping the raw local pointer.
    engine::Ref<AllMXTricksManager> held(catalogue);
    joystick->SetupJoystick(std::move(names), [held](int index) {
        const AllMXTricksManager* c = held.Get();
        return c != nullptr && c->CheckAnimatedTrick(index);
    });
    joystick->CurrentTier = [] {
        const TierController* tiers = TierController::Instance();
        return tiers != nullptr ? tiers->CurrentTier() : 0;
    };
    joystick->IsTierFixed = [] {
        const TierController* tiers = TierController::Instance();
        return tiers != nullptr && tiers->isTierFixed;
    };
    // This must come last: it calls the CurrentTier hook set above and needs the names already
    // handed over.
    joystick->UpdateTrickNames(joystick->CurrentTier());
}

}  // namespace mx
