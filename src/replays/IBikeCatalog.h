#pragma once

#include <string>
#include <vector>

namespace mx {

// The garage's bike ids in garage order (the customization registry owns the list).
class IBikeCatalog {
public:
    virtual ~IBikeCatalog() = default;
    virtual std::vector<std::string> bikesId() const = 0;
};

}  // namespace mx
