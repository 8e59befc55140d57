/*
 * Hands newMaterial to the particle system beside it, so the field must be set before Start.
 */
#include "src/presentation/effects/VFXMaterialApplier.h"

#include "engine/ui/UIParticleSystem.h"

namespace mx {

void VFXMaterialApplier::Start() {
    if (auto* particles = GetComponent<engine::UIParticleSystem>()) particles->set_material(newMaterial);
}

}  // namespace mx
