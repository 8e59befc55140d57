/*
 * Gives a bike its id: the stored one wins, otherwise markers are cut from the model's object
 * name.
 */
#include "src/customization/garage/BikeItem.h"

#include "engine/core/GameObject.h"

namespace mx {

std::string BikeItem::GetId() const {
    if (!Id.empty()) return Id;
    const engine::Transform* model = BikeObject.Get();
    if (model == nullptr) return {};
    std::string name = model->gameObject()->name();
    // "_shop_bind" precedes "_shop", which would leave "_bind" behind: "Bike_X1_shop_bind" becomes
    // "X1".
    for (const char* part : {"_track_bind", "Bike_", "_Render", "_shop_bind", "_shop", "_Shop"}) {
        const std::string cut = part;
        for (auto at = name.find(cut); at != std::string::npos; at = name.find(cut)) name.erase(at, cut.size());
    }
    return name;
}

}  // namespace mx
