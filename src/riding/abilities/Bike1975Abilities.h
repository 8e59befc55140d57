#pragma once
// What bike "1975" carries on top of its riding-core template: the mass and suspension setups, the
// drive's sibling abilities (brake, stoppie, flips, straight jump), the rider's lean with its IK lean
// controller and head-look target. Data in the same JSON form as the template, as patches by path.
#include <string_view>

namespace mx {

class Bike1975Abilities {
public:
    Bike1975Abilities() = delete;
    // {"patches": [{"path": "Bike", "components": [...], "set": [{"type", "fields"}], "children": [...]}]}
    static std::string_view Json();
};

}  // namespace mx
