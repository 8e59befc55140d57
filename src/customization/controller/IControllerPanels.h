#pragma once

namespace mx {

class CustomiztionController;

// The menu panels a controller owns (its customize panel, its garage panel): remade from their
// templates and built for the controller at each set-up.
class IControllerPanels {
public:
    virtual ~IControllerPanels() = default;
    virtual void Rebuild(CustomiztionController& controller) = 0;
};

}  // namespace mx
