#pragma once
// Base of every tuning record: lists its values as properties bound to its own fields, so a lookup always
// sees the record as it is now.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "src/content/tuning/Property.h"

namespace mx {

class PropertyContainer {
public:
    PropertyContainer() = default;
    PropertyContainer(const PropertyContainer& other) = default;
    // The values are taken; the lookup list stays bound to this record's own fields.
    PropertyContainer& operator=(const PropertyContainer& other) {
        Id = other.Id;
        Name = other.Name;
        return *this;
    }
    virtual ~PropertyContainer() = default;

    std::string Id;
    std::string Name;

    // Properties bound to this record's fields; they must not outlive the record.
    virtual std::vector<std::shared_ptr<Property>> GetProperties() = 0;
    // The first property whose name equals the given one exactly (case and every character count).
    std::shared_ptr<Property> GetPropertyByName(std::string_view name);

private:
    // The list the lookups read, made at the first: riding reads tuning values every physics step. Never
    // copied with the record, since its accessors are bound to this record's own fields.
    // Made once even when two threads look up at the same time.
    struct LookupList {
        LookupList() = default;
        LookupList(const LookupList&) {}
        LookupList& operator=(const LookupList&) = delete;
        std::once_flag made;
        std::vector<std::shared_ptr<Property>> properties;
    };
    LookupList _lookup;
};

}  // namespace mx
