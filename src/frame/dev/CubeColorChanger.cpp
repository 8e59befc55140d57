/*
 * Tints the mesh's material once, at start.
 */
#include "src/frame/dev/CubeColorChanger.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace mx {

void CubeColorChanger::Start() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr || _colors.empty()) return;
    // The upper bound is excluded, so the pick is a valid index; an empty list has none and
    // returns above.
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_colors.size())));
    if (auto material = renderer->material()) material->set_color(_colors[pick]);
}

}  // namespace mx
