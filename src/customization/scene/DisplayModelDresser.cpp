/*
 * Ties a model to its customization controllers and gets them synced once the catalogue allows it.
 * Attach tries to build the slots immediately; Start runs Dress, which waits for whatever was not
 * ready and then syncs if needed. SlotsBuilt is the state they share: it tells Dress whether the
 * controllers may have run before there was anything to dress.
 */
#include "src/customization/scene/DisplayModelDresser.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/mesh/CustomizableMeshRoot.h"
#include "src/customization/scene/CatalogueModelSlots.h"

namespace mx {

namespace {

// Asks for the bundles too, which TryBuildSlots does not need; Dress holds the syncs back for
// both.
bool CatalogueRead() {
    const LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Registered();
    const LoadedBundlesJson* bundles = LoadedBundlesJson::Registered();
    return holder != nullptr && holder->Initialized && bundles != nullptr && bundles->Initialized();
}

}  // namespace

DisplayModelDresser* DisplayModelDresser::Attach(engine::GameObject* host, engine::Transform* model,
                                                 const std::vector<CustomiztionController*>& controllers,
                                                 bool syncControllers) {
    auto* dresser = host->AddComponent<DisplayModelDresser>();
    dresser->Model = model;
    dresser->SyncControllers = syncControllers;
    for (CustomiztionController* controller : controllers) {
        if (controller == nullptr) continue;
        // Set on the controller before the slots are built, so it points to the model even if the
        // catalogue comes late.
        controller->RootCustomizableObject = model;
        dresser->Controllers.emplace_back(controller);
    }
    dresser->TryBuildSlots();
    return dresser;
}

bool DisplayModelDresser::TryBuildSlots() {
    if (SlotsBuilt) return true;
    engine::Transform* model = Model.Get();
    const LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Registered();
    if (model == nullptr || holder == nullptr || !holder->Initialized) return false;
    // The controllers share one model, so the first Add creates its mesh root when missing and
    // later ones extend that same root.
    for (const auto& ref : Controllers) {
        CustomiztionController* controller = ref.Get();
        if (controller == nullptr) continue;
        // A record missing from the catalogue leaves that controller's slots out; its sync ends early too.
        if (CustomizableMeshRoot* root = CatalogueModelSlots::Add(model, controller->_id))
            controller->MeshRootRef = root;
    }
    // Set even when a record was missing, so those slots are not tried again.
    SlotsBuilt = true;
    return true;
}

void DisplayModelDresser::Start() {
    StartCoroutine(Dress());
}

engine::Routine DisplayModelDresser::Dress() {
    // Starts as the caller's wish and can only turn true below, when a controller has already
    // synced or is doing so.
    bool rebuild = SyncControllers;
    if (!SlotsBuilt) {
        const float until = engine::Time::time() + CatalogueWaitSeconds;
        co_await engine::WaitUntil{[until] { return CatalogueRead() || engine::Time::time() >= until; }};
        if (!TryBuildSlots()) {
            engine::Debug::Log("Display model " + gameObject()->name() +
                               ": the catalogue is not read; it stays undressed");
            co_return;
        }
        // A controller that built meanwhile had no slots to dress.
        for (const auto& ref : Controllers)
            if (const CustomiztionController* controller = ref.Get())
                rebuild = rebuild || controller->Initialized || controller->Syncing;
    }
    // Nothing to do when the slots are in, no controller ran early and syncing is left to others.
    if (!rebuild) co_return;
    // Slots can be built while the bundles are still unread, hence a second wait. If the first
    // wait timed out on the bundles alone, the two add up to 20 seconds; after that the syncs
    // start regardless.
    if (!CatalogueRead()) {
        const float until = engine::Time::time() + CatalogueWaitSeconds;
        co_await engine::WaitUntil{[until] { return CatalogueRead() || engine::Time::time() >= until; }};
    }
    // Side by side, each on its own controller: each waits (bounded) for the player's id.
    for (const auto& ref : Controllers)
        if (CustomiztionController* controller = ref.Get()) controller->StartCoroutine(controller->Sync());
}

}  // namespace mx
