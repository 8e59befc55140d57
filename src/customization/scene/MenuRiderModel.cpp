/*
 * Lookups over the menu model's bike list that walk Bikes in order and answer with the first
 * match, or null when the list is empty or nothing fits.
 */
#include "src/customization/scene/MenuRiderModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace mx {

MenuRiderModel* MenuRiderModel::Current() {
    return engine::Object::FindObjectOfType<MenuRiderModel>();
}

engine::Transform* MenuRiderModel::ShownBike() const {
    for (const Bike& bike : Bikes)
        if (engine::Transform* model = bike.Model.Get(); model != nullptr && model->gameObject()->activeSelf())
            return model;
    return nullptr;
}

// The first entry with the id decides: if its model is gone the answer is null, even when a later
// entry repeats the id.
engine::Transform* MenuRiderModel::BikeModel(const std::string& id) const {
    for (const Bike& bike : Bikes)
        if (bike.Id == id) return bike.Model.Get();
    return nullptr;
}

}  // namespace mx
