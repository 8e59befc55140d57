/*
 * Shows a model variant on the controller's model and remembers which palette was chosen.
 * SavePrefs stores the palette index under the assigned-model key, and Init compares that stored
 * index with its own to decide whether to call Assign again.
 */
#include "src/customization/model/ModelPaletteItem.h"

#include "src/customization/mesh/CustomizableMeshRoot.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/model/ICustomizationOwner.h"

namespace mx {

void ModelPaletteItem::Init(ICustomizationOwner* controller) {
    // The base goes first because Assign reaches the model through the controller given here.
    CustomizableEndPoint::Init(controller);
    const std::string key = AssignedModelKey();
    if (!CustomizationPrefs::Has(key, Ghost())) return;
    const int stored = CustomizationPrefs::GetInt(key, -1, Ghost());
    // The value -1 means no choice, so it is ruled out before the comparison; a stored 3 then
    // shows only the palette whose index is 3.
    if (stored != -1 && stored == PaletteIndex && !IsDisabled()) Assign();
}

bool ModelPaletteItem::Assign() {
    if (GetRenderer(ModelName) == nullptr) return false;
    // Without a model root nothing is switched, yet the result is still true.
    if (CustomizableMeshRoot* root = Controller()->MeshRoot()) root->SetActive(Names.ObjectName, ModelName);
    return true;
}

void ModelPaletteItem::SavePrefs() {
    if (Ghost()) return;
    const std::string key = AssignedModelKey();
    CustomizationPrefs::SetInt(key, PaletteIndex, false);
    CustomizationPrefs::Send(Preference(key, std::to_string(PaletteIndex), PreferenceType::Int), false);
}

std::vector<Preference> ModelPaletteItem::GetPreferences() const {
    if (Ghost()) return {};
    // Both entries are returned even when not stored, with empty values.
    return {
        Preference(DisabledKey(), CustomizationPrefs::IntText(DisabledKey(), false), PreferenceType::Int),
        Preference(AssignedModelKey(), CustomizationPrefs::IntText(AssignedModelKey(), false), PreferenceType::Int)};
}

std::unique_ptr<CustomizableEndPoint> ModelPaletteItem::Clone() const {
    auto clone = std::make_unique<ModelPaletteItem>();
    CopyTo(*clone);
    return clone;
}

}  // namespace mx
