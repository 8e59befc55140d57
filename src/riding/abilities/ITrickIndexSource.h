#pragma once
// What a spawned vehicle needs of the trick catalogue: catalogue indexes by trick name and by position
// within a category, -1 for a name or position the catalogue does not have.
#include <string>

namespace mx {

class ITrickIndexSource {
public:
    virtual ~ITrickIndexSource() = default;
    virtual int GetTrickIndexByName(const std::string& trick) const = 0;
    virtual int GetTrickIndexByCategory(int index, int category) const = 0;
};

}  // namespace mx
