/*
 * Holds one colour and writes it to the materials of the painted models. Init settles the starting
 * colour, SetPreviewColor and SetLastColor change it in memory only, and Assign makes it visible.
 * SavePrefs stores and sends the four channels one by one, so the readers accept them only as a
 * full set. A ghost reads its stored colour but neither saves nor reports one.
 */
#include "src/customization/model/ColorPaletteItem.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/customization/model/ICustomizationOwner.h"

namespace mx {

void ColorPaletteItem::Init(ICustomizationOwner* controller) {
    CustomizableEndPoint::Init(controller);
    // Relies on the base Init above, which fills an empty ModelName.
    if (_paintedModels.empty()) _paintedModels = {ModelName};
    // A tree without a model (its preferences only) has nothing to tint.
    if (controller == nullptr || controller->MeshRoot() == nullptr) return;
    // The first painted model supplies the starting colour for all of them; if its renderer is
    // missing, stored channels are not read either.
    engine::SkinnedMeshRenderer* renderer = GetRenderer(_paintedModels.front());
    if (renderer == nullptr) return;
    if (const auto& material = renderer->material()) _color = material->color();
    const bool ghost = Ghost();
    if (CustomizationPrefs::Has(AssignedRKey(), ghost) && CustomizationPrefs::Has(AssignedGKey(), ghost) &&
        CustomizationPrefs::Has(AssignedBKey(), ghost) && CustomizationPrefs::Has(AssignedAKey(), ghost)) {
        _color = engine::Color(CustomizationPrefs::GetFloat(AssignedRKey(), 0.0f, ghost),
                               CustomizationPrefs::GetFloat(AssignedGKey(), 0.0f, ghost),
                               CustomizationPrefs::GetFloat(AssignedBKey(), 0.0f, ghost),
                               CustomizationPrefs::GetFloat(AssignedAKey(), 0.0f, ghost));
    }
    if (!IsDisabled()) Assign();
}

bool ColorPaletteItem::Assign() {
    bool all = true;
    for (const std::string& model : _paintedModels) {
        engine::SkinnedMeshRenderer* renderer = GetRenderer(model);
        if (renderer == nullptr) {
            // A missing model is noted but does not stop the rest from being tinted.
            all = false;
            continue;
        }
        for (const auto& material : renderer->materials())
            if (material) material->set_color(_color);
    }
    return all;
}

void ColorPaletteItem::SavePrefs() {
    if (Ghost()) return;
    const std::pair<std::string, float> channels[] = {
        {AssignedRKey(), _color.r}, {AssignedGKey(), _color.g}, {AssignedBKey(), _color.b}, {AssignedAKey(), _color.a}};
    for (const auto& [key, value] : channels) {
        CustomizationPrefs::SetFloat(key, value, false);
        CustomizationPrefs::Send(Preference(key, CustomizationPrefs::FloatText(value), PreferenceType::Float), false);
    }
}

std::vector<Preference> ColorPaletteItem::GetPreferences() const {
    if (Ghost()) return {};
    const std::string keys[] = {AssignedRKey(), AssignedGKey(), AssignedBKey(), AssignedAKey()};
    bool all = true;
    // One missing channel blanks all four: with r, g and b stored but not a, four empty texts are
    // reported rather than a partial colour.
    for (const std::string& key : keys) all = all && CustomizationPrefs::Has(key, false);
    std::vector<Preference> result;
    result.emplace_back(DisabledKey(), CustomizationPrefs::IntText(DisabledKey(), false), PreferenceType::Int);
    for (const std::string& key : keys) {
        const std::string value =
            all ? CustomizationPrefs::FloatText(CustomizationPrefs::GetFloat(key, 0.0f, false)) : std::string();
        result.emplace_back(key, value, PreferenceType::Float);
    }
    return result;
}

std::unique_ptr<CustomizableEndPoint> ColorPaletteItem::Clone() const {
    auto clone = std::make_unique<ColorPaletteItem>(_paintedModels, _color);
    CopyTo(*clone);
    // Must follow CopyTo, which would put the mouldset back. An open preview is not carried over
    // either, though its colour is, as _color.
    clone->Mouldset = nullptr;
    return clone;
}

void ColorPaletteItem::SetPreviewColor(const engine::Color& color) {
    // Only the first preview saves the old colour. Going from white to red to blue keeps white, so
    // SetLastColor returns to white and not to red.
    if (!_lastColor) _lastColor = _color;
    _color = color;
}

bool ColorPaletteItem::SetLastColor() {
    if (!_lastColor) return false;
    _color = *_lastColor;
    // The saved colour stays until ResetLastColor, so the same preview can be undone again.
    return true;
}

}  // namespace mx
