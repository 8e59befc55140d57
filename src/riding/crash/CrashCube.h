#pragma once
// Switches on the box collider of its node at start (a box kept off in the template so it does not
// touch the bike while the vehicle is built).
#include "engine/core/MonoBehaviour.h"

namespace mx {

class CrashCube : public engine::MonoBehaviour {
public:
    CrashCube() = default;
    CrashCube(const CrashCube&) = default;

    void Start() override;
};

}  // namespace mx
