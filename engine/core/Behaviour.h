#pragma once
// Behaviour: a component that can be enabled and disabled. Disabling runs OnDisable and stops its
// per-frame callbacks; routines keep running (they stop when the object is deactivated).
#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool enabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace engine
