#pragma once
// Dresses a display model through customization controllers: the model takes the slots of each
// controller's catalogue record and becomes each controller's customizable object. The slots are built
// at once when the catalogue is read, else as soon as it is (bounded); a controller that built before
// its slots were in builds again. Where no registry syncs the scene's controllers, the dresser syncs
// them itself.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace mx {

class CustomiztionController;

class DisplayModelDresser final : public engine::MonoBehaviour {
public:
    static constexpr float CatalogueWaitSeconds = 10.0f;

    engine::Ref<engine::Transform> Model;
    std::vector<engine::Ref<CustomiztionController>> Controllers;
    bool SyncControllers = false;
    bool SlotsBuilt = false;

    // Puts the dresser on `host` for the model and the controllers, which take the model as theirs, and
    // builds the slots when it can.
    static DisplayModelDresser* Attach(engine::GameObject* host, engine::Transform* model,
                                       const std::vector<CustomiztionController*>& controllers, bool syncControllers);
    // True once every controller's slots are on the model.
    bool TryBuildSlots();

    void Start() override;

private:
    engine::Routine Dress();
};

}  // namespace mx
