#pragma once
// The menu's rider and bikes on display: the rider's model, dressed by the rider's controller, seated
// on the garage's bikes, each bike's model dressed by its own controller and shown while it is the
// selected one. The rider's model is the template's rider alone (its hips, body and limbs, shapes only),
// for the menu's previews to move.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

class MenuRiderModel final : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "MenuRider";

    struct Bike {
        std::string Id;
        engine::Ref<engine::Transform> Model;
    };

    // The scene's menu model, or null.
    static MenuRiderModel* Current();

    engine::Ref<engine::Transform> Rider;
    std::vector<Bike> Bikes;

    // The model of the bike shown, else null.
    engine::Transform* ShownBike() const;
    engine::Transform* BikeModel(const std::string& id) const;
};

}  // namespace mx
