#pragma once
// Base of every tuning record: lists its values as properties bound to its own fields. The list is
// built afresh on every call, so a lookup always sees the record as it is now.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/content/tuning/Property.h"

namespace mx {

class PropertyContainer {
public:
    virtual ~PropertyContainer() = default;

    std::string Id;
    std::string Name;

    // Properties bound to this record's fields; they must not outlive the record.
    virtual std::vector<std::shared_ptr<Property>> GetProperties() = 0;
    // The first property whose name equals the given one exactly (case and every character count).
    std::shared_ptr<Property> GetPropertyByName(std::string_view name);
};

}  // namespace mx
