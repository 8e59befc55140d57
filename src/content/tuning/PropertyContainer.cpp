#include "src/content/tuning/PropertyContainer.h"

namespace mx {

std::shared_ptr<Property> PropertyContainer::GetPropertyByName(std::string_view name) {
    for (auto& property : GetProperties()) {
        if (property && property->Name == name) return property;
    }
    return nullptr;
}

}  // namespace mx
