/*
 * Looks lights up through the object system and guards intensity: negative values become 0, while
 * NaN or infinity keeps the previous one.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Light*> Light::GetLights(bool includeInactive) {
    return Object::FindObjectsOfType<Light>(includeInactive);
}

void Light::set_intensity(float v) {
    intensity_ = std::isfinite(v) ? std::max(0.0f, v) : intensity_;
}

}  // namespace engine
