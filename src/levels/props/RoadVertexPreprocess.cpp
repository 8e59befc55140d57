/*
 * Matches saved meshes to road chunks by position on every enable: the first chunk with both
 * renderer and filter gets the first mesh, and so on. Hiding, adding or reordering a chunk
 * therefore shifts the data of those after it.
 */
#include "src/levels/props/RoadVertexPreprocess.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "src/levels/props/AdditionalRoadData.h"

namespace mx {

void RoadVertexPreprocess::FindMeshes() {
    roadChunks.clear();
    meshRenderers.clear();
    meshFilters.clear();
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform* child = parent->GetChild(i);
            // Active below the root: the root's own enable runs before its children are marked
            // active in the hierarchy.
            if (!child->gameObject()->activeSelf()) continue;
            roadChunks.emplace_back(child);
            auto* renderer = child->GetComponent<engine::MeshRenderer>();
            auto* filter = child->GetComponent<engine::MeshFilter>();
            if (renderer != nullptr && filter != nullptr) {
                meshRenderers.emplace_back(renderer);
                meshFilters.emplace_back(filter);
            }
            // Depth first: a root with A (holding A1) and B gives A, A1, B.
            walk(child);
        }
    };
    walk(transform());
}

void RoadVertexPreprocess::OnEnable() {
    if (savedAdditionalData.empty()) return;
    FindMeshes();
    // The shorter list decides: with five renderers and three meshes, the last two renderers are
    // left alone.
    for (std::size_t i = 0; i < meshRenderers.size() && i < savedAdditionalData.size(); ++i) {
        engine::MeshRenderer* renderer = meshRenderers[i].Get();
        if (renderer == nullptr) continue;
        auto* data = renderer->GetComponent<AdditionalRoadData>();
        // Added on the first enable and found again on later ones.
        if (data == nullptr) data = renderer->gameObject()->AddComponent<AdditionalRoadData>();
        data->ApplyRoadData(savedAdditionalData[i]);
    }
}

}  // namespace mx
