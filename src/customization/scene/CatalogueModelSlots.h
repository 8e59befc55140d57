#pragma once
// The customizable slots of a display model, as one controller's catalogue record names them: one slot
// per equip type under the model's root, holding one skinned part per model its equipments name (the
// slot's own name when they name none, and the models a colour tints). The bikes and the rider have no
// art of their own yet, so the parts are what the palettes dress: each has a material of its own, which
// shows the palette's textures and colour. Slots and parts already there are kept.
#include "src/customization/catalogue/CustomizatorDTO.h"

namespace engine {
class Transform;
}

namespace mx {

class CustomizableMeshRoot;

class CatalogueModelSlots {
public:
    CatalogueModelSlots() = delete;
    // The model's mesh root (added when missing), divided again into its slots.
    static CustomizableMeshRoot* Add(engine::Transform* model, const CustomizatorDTO& record);
    // The same from the catalogue holder's current copy; null while it is not read yet or has no record
    // for the id.
    static CustomizableMeshRoot* Add(engine::Transform* model, const std::string& controllerId);
};

}  // namespace mx
