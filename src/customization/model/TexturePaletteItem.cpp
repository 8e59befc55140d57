/*
 * Puts a palette's textures on a model part and remembers which palette index was applied. Assign
 * touches only the renderer's materials and the mesh root, while SavePrefs records the index, so
 * applying and saving are separate steps. GetAssignedTexture is the way back, and GetPreferences
 * builds its report from it.
 */
#include "src/customization/model/TexturePaletteItem.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "src/customization/mesh/CustomizableMeshRoot.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/model/ICustomizationOwner.h"

namespace mx {

bool TexturePaletteItem::Assign() {
    engine::SkinnedMeshRenderer* renderer = GetRenderer(ModelName);
    if (renderer == nullptr) return false;
    if (Names.PaletteName != "none") {
        // The renderer's own instances: the shared materials of the model stay as they came.
        for (const auto& material : renderer->materials()) {
            if (!material) continue;
            material->EnableKeyword("_NORMALMAP");
            if (Maps.Metallic) material->EnableKeyword("_METALLICGLOSSMAP");
            material->SetTexture("_MainTex", Maps.Diffuse);
            material->SetTexture("_BumpMap", Maps.Normal);
            material->SetTexture("_MetallicGlossMap", Maps.Metallic);
            material->SetTexture("_OcclusionMap", Maps.Occlusion);
        }
    }
    // Reached for "none" as well, since that palette still has a part to show. An owner without a
    // model has no mesh root, and then nothing is switched.
    if (CustomizableMeshRoot* root = Controller()->MeshRoot()) root->SetActive(Names.ObjectName, ModelName);
    return true;
}

void TexturePaletteItem::SavePrefs() {
    // Set before the ghost check, so a ghost remembers its index in memory while nothing of it is
    // stored or sent.
    _assignedIndex = PaletteIndex;
    if (Ghost()) return;
    const std::string key = AssignedTextureKey();
    CustomizationPrefs::SetInt(key, PaletteIndex, false);
    CustomizationPrefs::Send(Preference(key, std::to_string(PaletteIndex), PreferenceType::Int), false);
}

int TexturePaletteItem::GetAssignedTexture() const {
    const std::string key = AssignedTextureKey();
    if (CustomizationPrefs::Has(key, Ghost())) _assignedIndex = CustomizationPrefs::GetInt(key, -1, Ghost());
    return _assignedIndex;
}

std::vector<Preference> TexturePaletteItem::GetPreferences() const {
    if (Ghost()) return {};
    const int assigned = GetAssignedTexture();
    // An index of 3 is reported as "3"; -1 becomes an empty text, so that "nothing applied" is not
    // taken for an index.
    return {Preference(DisabledKey(), CustomizationPrefs::IntText(DisabledKey(), false), PreferenceType::Int),
            Preference(AssignedTextureKey(), assigned == -1 ? std::string() : std::to_string(assigned),
                       PreferenceType::Int)};
}

std::unique_ptr<CustomizableEndPoint> TexturePaletteItem::Clone() const {
    auto clone = std::make_unique<TexturePaletteItem>();
    CopyTo(*clone);
    // The private _assignedIndex is not carried over: the clone starts at -1 and picks up the
    // stored index on its first GetAssignedTexture.
    clone->Maps = Maps.Clone();
    return clone;
}

}  // namespace mx
