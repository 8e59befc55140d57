/*
 * Builds the property list at the first lookup, then searches it in order, answering null for an
 * unknown name.
 */
#include "src/content/tuning/PropertyContainer.h"

namespace mx {

std::shared_ptr<Property> PropertyContainer::GetPropertyByName(std::string_view name) {
    std::call_once(_lookup.made, [this] { _lookup.properties = GetProperties(); });
    for (auto& property : _lookup.properties) {
        if (property && property->Name == name) return property;
    }
    return nullptr;
}

}  // namespace mx
