#pragma once
// Gives the interface particle system on its object its material at start, so one effect object can
// be dressed differently per place.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"

namespace mx {

class VFXMaterialApplier final : public engine::MonoBehaviour {
public:
    void Start() override;

    std::shared_ptr<engine::Material> newMaterial;
};

}  // namespace mx
