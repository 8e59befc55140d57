/*
 * Moves the box of the filter's shared mesh into world space, or uses the base renderer's box when
 * there is none.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh()) return Renderer::bounds();
    return f->sharedMesh()->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
