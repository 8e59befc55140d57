#pragma once

#include "src/customization/model/CustomizableEndPoint.h"
#include "src/customization/model/Maps.h"

namespace mx {

// A palette that puts its texture maps on the materials of one model part and shows that part. Named
// "none", it only shows the part.
class TexturePaletteItem : public CustomizableEndPoint {
public:
    mx::Maps Maps;

    bool Assign() override;
    void SavePrefs() override;
    // The disabled flag, then the stored applied index (else the one saved this run; no value when none).
    std::vector<Preference> GetPreferences() const override;
    std::unique_ptr<CustomizableEndPoint> Clone() const override;

    std::string AssignedTextureKey() const { return UniqName() + "_Assigned_textures"; }
    // The stored index (which it also remembers), else the one saved this run, else -1.
    int GetAssignedTexture() const;

private:
    mutable int _assignedIndex = -1;
};

}  // namespace mx
