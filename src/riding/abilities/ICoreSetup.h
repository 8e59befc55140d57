#pragma once

namespace mx {

// Adapts a rider template to the applied bike before each spawn: percentages where 100 keeps the
// template's own values.
class ICoreSetup {
public:
    virtual ~ICoreSetup() = default;
    virtual void SetupMouldsetMass(float mass, float massRider) = 0;
};

}  // namespace mx
