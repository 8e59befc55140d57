#pragma once

#include <string>

namespace mx {

// The names of one palette in the tree: item (the slot's name), brand, style (the equipment's name) and
// palette.
struct Names {
    std::string ObjectName;
    std::string BrandName;
    std::string StyleName;
    std::string PaletteName;

    std::string FullName() const { return FullStyleName() + "_" + PaletteName; }
    std::string FullStyleName() const { return ObjectName + "_" + BrandName + "_" + StyleName; }
    Names Clone() const { return *this; }
};

}  // namespace mx
