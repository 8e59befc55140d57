/*
 * Dresses a ghost by adding two ghost-mode controllers under it and syncing them in turn, rider
 * first. The override table must stay filled until the routine ends, because the bike id, both
 * syncs and the closing log read from it.
 */
#include "src/customization/prefs/GhostRigDresser.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/prefs/GhostDressUp.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

engine::Routine GhostRigDresser::Dress(engine::GameObject* ghost) {
    if (ghost == nullptr) co_return;
    auto known = std::make_shared<bool>(false);
    co_await GhostDressUp::WaitForUserId(UserIdWaitSeconds, known);
    if (!*known) engine::Debug::Log("Ghost dress-up: no player id yet; the ghost is dressed without it");
    const std::string bike = PrefsHelper::GetString("AppliedBike", "1975", true);
    engine::GameObject* dress = engine::GameObject::Create("GhostCustomization");
    dress->transform()->SetParent(ghost->transform(), false);
    for (const std::string& id : {std::string(CustomiztionController::RiderId), bike}) {
        auto* controller = dress->AddComponent<CustomiztionController>();
        // The id and ghost mode are set before Sync, which would otherwise run for the wrong
        // object or as the player's own.
        controller->_id = id;
        controller->SetGhost();
        co_await controller->Sync();
    }
    engine::Debug::Log("Ghost dress-up: rider and bike " + bike + " of " + GhostDressUp::GhostProfileId());
}

}  // namespace mx
