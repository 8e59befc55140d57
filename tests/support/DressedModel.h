#pragma once
// What a customization controller's model shows: the texture on a slot's part (its part named like the
// slot), and the art of a palette or of the slot's applied one; null where there is none.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/model/TexturePaletteItem.h"

namespace mx::test {

inline std::shared_ptr<engine::Texture> ShownTexture(CustomiztionController& controller, const std::string& slot) {
    engine::Transform* root = controller.RootCustomizableObject.Get();
    engine::Transform* part = root != nullptr ? root->Find(slot + "/" + slot) : nullptr;
    auto* renderer = part != nullptr ? part->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    return renderer != nullptr ? renderer->material()->GetTexture("_MainTex") : nullptr;
}

inline std::shared_ptr<engine::Texture> PaletteTexture(CustomiztionController& controller, int item, int brand,
                                                       int style, int palette) {
    auto* texture = dynamic_cast<TexturePaletteItem*>(controller.Palette(item, brand, style, palette));
    return texture != nullptr ? texture->Maps.Diffuse : nullptr;
}

inline std::shared_ptr<engine::Texture> AppliedTexture(CustomiztionController& controller, const std::string& slot) {
    const int item = controller.GetFirstItemIndexesByName(slot);
    if (controller.Item(item) == nullptr) return nullptr;
    int b = -1, s = -1, p = -1;
    controller.Item(item)->GetApplied(b, s, p);
    return PaletteTexture(controller, item, b, s, p);
}

}  // namespace mx::test
