#pragma once

#include <memory>
#include <string>

#include "engine/bundles/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

// One bike of the garage list: its model, id and picture; price and ownership come from the catalogue
// and the store.
struct BikeItem {
    engine::Ref<engine::Transform> BikeObject;
    std::string Id;
    std::shared_ptr<engine::Sprite> BikePreview;
    int Cost = 0;
    int CostCategory = 0;  // 1 gems, anything else coins
    bool isBought = false;
    bool isAlwaysBought = false;
    bool isNew = false;
    bool isSelected = false;

    // The id, else the model's name without its scene suffixes.
    std::string GetId() const;
};

}  // namespace mx
