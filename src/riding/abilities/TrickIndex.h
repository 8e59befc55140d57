#pragma once
// The catalogue index of a named trick through a vehicle's linked getter. A getter that is not linked
// or fails answers -1 (what the catalogue answers for a name it does not know), logged once per name:
// the abilities ask from inside physics steps and frames, where nothing may escape.
#include <string>

namespace mx {

class CoreMX;

class TrickIndex {
public:
    TrickIndex() = delete;
    static int ByName(const CoreMX& core, const std::string& trick);
};

}  // namespace mx
