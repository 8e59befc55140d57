#pragma once
// Draws what one camera sees: its clear (background colour, or a skybox object's mesh drawn behind
// everything), mesh and skinned-mesh renderers with their materials (main texture with its tiling,
// colour, vertex colours), lit per pixel by up to four real-time lights plus a spherical-harmonics
// probe (the renderer's own probe when it provides one, else the scene's ambient probe), darkened by
// up to two projected shadows (`ShadowProjector`), fogged through the global fog texture, opaque first then transparent
// back to front. Colliders without a renderer are drawn as plain solids when asked (static ones only while no mesh
// renderer is in view).
#include "engine/core/MathTypes.h"
#include "engine/platform/GlProgram.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace engine {
class Camera;
class Material;
class MaterialPropertyBlock;
}  // namespace engine

namespace engine::platform {

class ColliderShapes;
class GlMesh;
class GlMeshes;
class GlTextures;

struct SceneOptions {
    bool drawColliders = false;
    // A scene without any real-time light is lit by a sun from above and in front, so its shapes read.
    bool defaultSun = true;
    // Fog runs from start to end metres from the camera along the fog texture.
    float fogStart = 40.0f;
    float fogEnd = 400.0f;
};

class SceneDrawer {
public:
    SceneDrawer(GlTextures& textures, GlMeshes& meshes, ColliderShapes& shapes);

    // Draws into the currently bound target; `viewport` in its pixels (x, y, width, height).
    // `intoTexture`: the background's alpha is kept (a render texture shows through where nothing is drawn).
    void Draw(const Camera& camera, const int (&viewport)[4], const SceneOptions& options, bool intoTexture = false);
    // The probe lighting renderers that bring none of their own.
    void set_ambientProbe(const SphericalHarmonicsL2& probe) { ambient_ = probe; }
    int drawCalls() const { return drawCalls_; }

private:
    void Bind(const Material* material, const MaterialPropertyBlock* block, const Matrix4x4& model, bool unlit);
    GlTextures& textures_;
    GlMeshes& meshes_;
    ColliderShapes& shapes_;
    GlProgram program_;
    SphericalHarmonicsL2 ambient_;
    int drawCalls_ = 0;
};

}  // namespace engine::platform
