/*
 * Builds display models from a bike's rider template, whole or split into bike and rider. Template
 * chooses the description, Whole instantiates it, and BikeOnly and RiderOnly each cut one half
 * away from a whole instance of their own. Layout and the two template makers are built on those
 * halves.
 */
#include "src/customization/scene/DisplayModels.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingContent.h"
#include "src/riding/rig/RigVisualModel.h"

namespace mx {

std::shared_ptr<engine::Template> DisplayModels::Template(const std::string& bikeId) {
    if (auto registered = RiderTemplates::Find(bikeId)) return registered;
    RidingContent::Bike bike = RidingContent::FindBike(bikeId);
    // An empty id marks a bike that was not found. The first bike then stands in, and its
    // registered template is again preferred over reading the content.
    if (bike.id.empty()) {
        const auto bikes = RidingContent::Bikes();
        if (bikes.empty()) return nullptr;
        if (auto registered = RiderTemplates::Find(bikes.front().id)) return registered;
        bike = bikes.front();
    }
    // Read, not registered: the menu runs no riding, and the model copies only the description.
    const nlohmann::json description = RidingContent::RiderTemplate(bike);
    if (description.is_null()) return nullptr;
    // The description's own name is used if it has one, else "Rider_" and the id of the bike
    // actually chosen, which may differ from bikeId.
    return engine::Template::FromJson(description.value("name", "Rider_" + bike.id), description);
}

engine::GameObject* DisplayModels::Whole(const std::string& bikeId, engine::Transform* parent) {
    const std::shared_ptr<engine::Template> model = Template(bikeId);
    engine::GameObject* shown = model ? RigVisualModel::Instantiate(*model, parent) : nullptr;
    if (shown == nullptr) engine::Debug::LogError("Display model: bike " + bikeId + " has no model");
    return shown;
}

engine::GameObject* DisplayModels::BikeOnly(const std::string& bikeId, engine::Transform* parent) {
    engine::GameObject* bike = Whole(bikeId, parent);
    if (bike == nullptr) return nullptr;
    // Removed immediately, so the caller never sees or copies a bike with the rider still on it. A
    // bike without the node is returned as it is.
    if (engine::Transform* rider = bike->transform()->Find(RiderNode))
        engine::Object::DestroyImmediate(rider->gameObject());
    return bike;
}

engine::Transform* DisplayModels::RiderOnly(const std::string& bikeId, engine::Transform* parent) {
    engine::GameObject* whole = Whole(bikeId, parent);
    if (whole == nullptr) return nullptr;
    // The rider must be moved out before the whole is destroyed, or it would go with it. Its world
    // pose is kept in the move, which is what leaves it seated. When the node is missing, the
    // whole is still destroyed and null is returned.
    engine::Transform* rider = whole->transform()->Find(RiderNode);
    if (rider != nullptr)
        rider->SetParent(parent, true);
    else
        engine::Debug::LogError("Display model: bike " + bikeId + " has no " + RiderNode);
    engine::Object::DestroyImmediate(whole);
    return rider;
}

// Makes two whole instances and keeps a different half of each, so bike and rider end up as
// siblings under the parent.
void DisplayModels::Layout(const std::string& bikeId, engine::Transform* parent) {
    BikeOnly(bikeId, parent);
    RiderOnly(bikeId, parent);
}

std::shared_ptr<engine::Template> DisplayModels::RiderModel(const std::string& bikeId) {
    // The id is captured by value because the builder can run after this call has returned. The
    // rider is built without a parent, and a failed build yields null.
    return engine::Template::FromBuilder("Rider", [bikeId]() -> engine::GameObject* {
        engine::Transform* rider = RiderOnly(bikeId, nullptr);
        return rider != nullptr ? rider->gameObject() : nullptr;
    });
}

std::shared_ptr<engine::Template> DisplayModels::BikeModel(const std::string& bikeId) {
    return engine::Template::FromBuilder("Bike_" + bikeId, [bikeId] { return BikeOnly(bikeId, nullptr); });
}

}  // namespace mx
