/*
 * Carries what the palette kinds have in common: preference keys, the disabled flag, player lists
 * and the way to the model's renderer. Init has to come first, because the controller supplies
 * both the key prefix and the ghost flag. AssignCustomization is the usual route for a player's
 * choice and calls the Assign and SavePrefs of the concrete kind. Ghosts read their own stored
 * values and write none here.
 */
#include "src/customization/model/CustomizableEndPoint.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/customization/mesh/CustomizableMeshRoot.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/model/ICustomizationOwner.h"

namespace mx {

void CustomizableEndPoint::Init(ICustomizationOwner* controller) {
    _controller = controller;
    if (ModelName.empty()) ModelName = Names.ObjectName;
    // Reset first, so a palette bound again with nothing stored does not keep its former state.
    _isDisabled = false;
    const std::string key = DisabledKey();
    if (CustomizationPrefs::Has(key, Ghost())) _isDisabled = CustomizationPrefs::GetInt(key, 0, Ghost()) > 0;
}

// With controller id "p", EquipFk 12 and PaletteIndex 3 this gives "p_12_3", and the disabled key
// is "p_12_3_IsDisabled". Changing any of the three cuts the palette off from its stored values.
std::string CustomizableEndPoint::UniqName() const {
    return UniqStyleName() + "_" + std::to_string(PaletteIndex);
}

std::string CustomizableEndPoint::UniqStyleName() const {
    return Prefix() + "_" + std::to_string(EquipFk);
}

bool CustomizableEndPoint::CheckUniqueList() const {
    if (UniqueList.empty()) return true;
    const std::optional<int> user = CustomizationPrefs::UserId();
    const std::string id = user ? std::to_string(*user) : std::string();
    return std::find(UniqueList.begin(), UniqueList.end(), id) != UniqueList.end();
}

void CustomizableEndPoint::AssignCustomization() {
    if (_isDisabled) return;
    Assign();
    // A style not yet owned can be shown on the model but leaves no stored trace.
    if (IsStyleBought()) SavePrefs();
}

engine::SkinnedMeshRenderer* CustomizableEndPoint::GetRenderer(const std::string& modelName) const {
    CustomizableMeshRoot* root = _controller ? _controller->MeshRoot() : nullptr;
    // The slot is found by the object name and the part inside it by the model name.
    engine::Transform* part = root ? root->GetModel(Names.ObjectName, modelName) : nullptr;
    auto* renderer = part ? part->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (renderer == nullptr)
        engine::Debug::LogError("SkinnedMeshRenderer " + Names.ObjectName + " " + modelName + " not Found");
    return renderer;
}

void CustomizableEndPoint::SetDisabled(bool disabled) {
    _isDisabled = disabled;
    // A ghost's flag changes in memory only; for others it is also stored and sent.
    if (Ghost()) return;
    const std::string key = DisabledKey();
    CustomizationPrefs::SetInt(key, disabled ? 1 : 0, false);
    CustomizationPrefs::Send(Preference(key, disabled ? "1" : "0", PreferenceType::Int), false);
}

bool CustomizableEndPoint::Ghost() const {
    return _controller != nullptr && _controller->IsGhost();
}

std::string CustomizableEndPoint::Prefix() const {
    return _controller ? _controller->ControllerId() : std::string();
}

void CustomizableEndPoint::CopyTo(CustomizableEndPoint& clone) const {
    clone.PaletteIndex = PaletteIndex;
    clone.EquipFk = EquipFk;
    clone.ModelName = ModelName;
    // The template is shared between original and clone, whereas names and previews get their own
    // copies below.
    clone.Mouldset = Mouldset;
    clone.Groups = Groups;
    clone.UniqueList = UniqueList;
    clone.StyleCost = StyleCost;
    clone.StyleCostCategory = StyleCostCategory;
    clone.StyleBought = StyleBought;
    clone.Names = Names.Clone();
    clone.Previews = Previews.Clone();
}

}  // namespace mx
