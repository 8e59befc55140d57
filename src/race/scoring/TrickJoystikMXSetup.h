#pragma once
// Fills the trick joystick from the scene's catalogue at start: the names of the animated tricks in
// catalogue order, whether each may show, and the tier controller's current tier and fixed state.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class AllMXTricksManager;
class TrickJoystik;

class TrickJoystikMXSetup : public engine::MonoBehaviour {
public:
    TrickJoystikMXSetup() = default;
    TrickJoystikMXSetup(const TrickJoystikMXSetup&) = default;

    void Start() override;

    engine::Ref<TrickJoystik> Joystick;         // the same object's when not linked
    engine::Ref<AllMXTricksManager> Catalogue;  // the scene's when not linked
};

}  // namespace mx
