#pragma once

#include <string>

namespace mx {

class CustomizableMeshRoot;

// What the customization tree needs of the controller that owns it: the controller id that prefixes
// every key, whether it dresses a ghost (reads from the override table, writes nothing) and the model it
// dresses. Implemented by the customization controller; tests give their own.
class ICustomizationOwner {
public:
    virtual ~ICustomizationOwner() = default;
    virtual std::string ControllerId() const = 0;
    virtual bool IsGhost() const = 0;
    // Null while the controller has no model.
    virtual CustomizableMeshRoot* MeshRoot() const = 0;
};

}  // namespace mx
