#pragma once

#include "src/customization/model/CustomizableEndPoint.h"

namespace mx {

// A palette that shows one model variant among the parts of its slot, materials untouched. A stored
// model palette shows itself again when the tree is built.
class ModelPaletteItem : public CustomizableEndPoint {
public:
    void Init(ICustomizationOwner* controller) override;
    bool Assign() override;
    void SavePrefs() override;
    std::vector<Preference> GetPreferences() const override;
    std::unique_ptr<CustomizableEndPoint> Clone() const override;

    std::string AssignedModelKey() const { return UniqName() + "_Assigned_model"; }
};

}  // namespace mx
