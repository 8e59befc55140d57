/*
 * Turns the live scene objects into a sorted list of items for one camera and draws it with a
 * single shader program. Draw clears the camera's rectangle, gathers renderers and, if asked,
 * colliders, and sorts them. It then sets the uniforms shared by the whole pass (camera, fog,
 * shadows, lights) before the loop that calls Bind for each item's own values. Meshes, textures
 * and collider shapes come from caches held by reference, which must outlive the drawer. Texture
 * units are fixed: 0 main texture, 1 fog, 2 and 3 shadow masks.
 */
#include "engine/platform/SceneDrawer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ColliderShapes.h"
#include "engine/platform/GlMeshes.h"
#include "engine/platform/GlTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowProjector.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::platform {

namespace {

// uTexST holds the tiling in xy and the offset in zw: with (2, 2, 0.5, 0) the corner uv (1, 1)
// becomes (2.5, 2). The world position is passed on because point lights, shadows and fog are all
// computed from it per pixel.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vColor = aColor;
    vUv = aUv * uTexST.xy + uTexST.zw;
    gl_Position = uViewProj * w;
}
)";

// A point light fades with the square of the remaining range: at distance 5 with range 10, fall is
// 0.5 squared, 0.25. Shadows and fog apply to unlit surfaces too, and fog comes last so that it
// also covers shadowed parts. With fog from 40 to 400, a point 220 away gets t = 0.5, which both
// picks the texel and scales its alpha. The two shadow masks are separate samplers because GLSL
// 3.30 allows only constant indices into a sampler array.
const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform sampler2D uFogTex;
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uSH[9];
uniform int uLightCount;
uniform vec4 uLightPos[4];    // w 0: direction towards the light; w 1: position
uniform vec4 uLightColor[4];  // colour x intensity, range in w
uniform vec3 uCameraPos;
uniform vec2 uFogRange;
uniform int uFog;
uniform int uShadowCount;
uniform int uShadowReceive;  // bit i: this surface takes shadow i
uniform mat4 uShadowMat[2];
uniform vec2 uShadowStrength;
uniform sampler2D uShadowTex0;
uniform sampler2D uShadowTex1;
out vec4 oColor;
vec3 Probe(vec3 n) {
    // The basis of SphericalHarmonicsL2, in its order.
    return uSH[0] * 0.282095 + uSH[1] * 0.488603 * n.y + uSH[2] * 0.488603 * n.z + uSH[3] * 0.488603 * n.x +
           uSH[4] * 1.092548 * n.x * n.y + uSH[5] * 1.092548 * n.y * n.z +
           uSH[6] * 0.315392 * (3.0 * n.z * n.z - 1.0) + uSH[7] * 1.092548 * n.x * n.z +
           uSH[8] * 0.546274 * (n.x * n.x - n.y * n.y);
}
// As ShadowProjector::Shade: the mask's alpha inside the box, weaker towards its far end.
float Shadow(mat4 toBox, sampler2D mask, float strength) {
    vec3 b = (toBox * vec4(vWorld, 1.0)).xyz;
    if (any(lessThan(b, vec3(0.0))) || any(greaterThan(b, vec3(1.0)))) return 0.0;
    return texture(mask, b.xy).a * strength * (1.0 - b.z);
}
void main() {
    vec4 albedo = texture(uMainTex, vUv) * uColor * vColor;
    vec3 rgb = albedo.rgb;
    if (uUnlit == 0) {
        // The mesh's normals are trusted: its winding may be either way round (both sides are drawn).
        vec3 n = normalize(vNormal);
        vec3 light = max(Probe(n), vec3(0.0));
        for (int i = 0; i < uLightCount; ++i) {
            vec3 l = uLightPos[i].xyz;
            float fall = 1.0;
            if (uLightPos[i].w > 0.5) {
                vec3 d = uLightPos[i].xyz - vWorld;
                float dist = length(d);
                l = d / max(dist, 1e-4);
                fall = clamp(1.0 - dist / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
                fall *= fall;
            }
            light += uLightColor[i].rgb * max(dot(n, l), 0.0) * fall;
        }
        rgb *= light;
    }
    if (uShadowCount > 0 && (uShadowReceive & 1) != 0) rgb *= 1.0 - Shadow(uShadowMat[0], uShadowTex0, uShadowStrength.x);
    if (uShadowCount > 1 && (uShadowReceive & 2) != 0) rgb *= 1.0 - Shadow(uShadowMat[1], uShadowTex1, uShadowStrength.y);
    if (uFog == 1) {
        float t = clamp((distance(vWorld, uCameraPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
        vec4 fog = texture(uFogTex, vec2(t, 0.5));
        rgb = mix(rgb, fog.rgb, fog.a * t);
    }
    oColor = vec4(rgb, albedo.a);
}
)";

// One thing to draw. Either renderer or collider is set, never both, and the draw loop relies on
// that to find the owning object. The pointers are borrowed for a single Draw, so the cached
// meshes must stay in place while later items are gathered. Collider items keep the defaults: no
// material, distance 0 and the opaque queue 2000.
struct Item {
    const Renderer* renderer = nullptr;
    const Collider* collider = nullptr;
    const Material* material = nullptr;
    GlMesh* mesh = nullptr;
    Matrix4x4 model{1.0f};
    float distance = 0;
    int queue = 2000;
    bool skybox = false;
};

// Whether a mesh's local box under `model` can be inside the view: each corner is tested against the
// clip planes, and a box wholly outside one plane is not drawn (software GL would still transform and
// bin every one of its triangles).
bool MaybeVisible(const Bounds& local, const Matrix4x4& mvp) {
    const Vector3 lo = local.min(), hi = local.max();
    // Each entry counts the corners beyond one plane. Comparing with w instead of dividing by it
    // keeps the test meaningful for corners behind the eye, where w is negative.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the corner: i = 5 (binary 101) takes hi.x, lo.y, hi.z.
        const Vector4 c = mvp * Vector4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    for (int n : outside) {
        // Only eight corners beyond the same plane prove the box is out of view. A large box
        // around the camera may have every corner outside, but beyond different planes, and is
        // kept; some boxes near a corner of the view are kept needlessly.
        if (n == 8) return false;
    }
    return true;
}

// The name may contain the word anywhere. A match changes culling, sorting, depth state and
// position in Draw.
bool IsSkybox(const Material* m) {
    return m && m->shader() && m->shader()->name().find("Skybox") != std::string::npos;
}

// rfind with position 0 tests for a prefix, so "Unlit/Color" matches and "Custom/Unlit" does not.
// Without a material or shader the item counts as lit, which is how bare colliders get their
// shading.
bool IsUnlit(const Material* m) {
    if (!m || !m->shader()) return false;
    const std::string& n = m->shader()->name();
    return n.rfind("Unlit", 0) == 0 || n.rfind("UI", 0) == 0 || n.find("Skybox") != std::string::npos;
}

}  // namespace

// A shader that does not build is reported to the log and construction still completes. The probe
// filled in here serves until set_ambientProbe replaces it as a whole.
SceneDrawer::SceneDrawer(GlTextures& textures, GlMeshes& meshes, ColliderShapes& shapes)
    : textures_(textures), meshes_(meshes), shapes_(shapes) {
    std::string why;
    if (!program_.Build(kVertex, kFragment, &why)) Debug::LogError("Scene shader: " + why);
    ambient_.AddAmbientLight(Color(0.45f, 0.47f, 0.52f));
    ambient_.AddDirectionalLight(Vector3(0, 1, 0), Color(0.35f, 0.37f, 0.42f), 1.0f);
}

// Sets what differs from item to item. The program must already be in use, since glUniform calls
// write to the current one. Values are layered: built-in defaults, then the material, then the
// renderer's property block, which overrides only the entries it contains.
void SceneDrawer::Bind(const Material* material, const MaterialPropertyBlock* block, const Matrix4x4& model,
                       bool unlit) {
    static const int kMainTex = Shader::PropertyToID("_MainTex");
    static const int kColor = Shader::PropertyToID("_Color");
    static const int kST = Shader::PropertyToID("_MainTex_ST");
    glUniformMatrix4fv(program_.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
    // scale of (2, 1, 1) multiplies normals by (0.5, 1, 1). Their length changes, which is why the
    // fragment shader normalizes them.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix3fv(program_.Uniform("uNormalMat"), 1, GL_FALSE, glm::value_ptr(normal));
    Color color = material ? material->color() : Color(0.75f, 0.72f, 0.66f);
    std::shared_ptr<Texture> tex = material ? material->GetTexture(kMainTex) : nullptr;
    // Tiling 1 and offset 0 leave the uv as they are when the material has no entry of its own.
    Vector4 st(1, 1, 0, 0);
    if (material && material->properties().vectors.count(kST)) st = material->properties().vectors.at(kST);
    const SphericalHarmonicsL2* probe = &ambient_;
    if (block) {
        const auto& p = block->properties();
        if (auto it = p.colors.find(kColor); it != p.colors.end()) color = it->second;
        if (auto it = p.textures.find(kMainTex); it != p.textures.end()) tex = it->second;
        // A block may carry several probes; the first one lights the whole renderer.
        if (!block->shCoefficients().empty()) probe = &block->shCoefficients().front();
    }
    glUniform4f(program_.Uniform("uColor"), color.r, color.g, color.b, color.a);
    glUniform4f(program_.Uniform("uTexST"), st.x, st.y, st.z, st.w);
    glUniform1i(program_.Uniform("uUnlit"), unlit ? 1 : 0);
    // Nine coefficients with their three channels side by side, the layout of vec3 uSH[9]: green
    // of coefficient 4 lands at 4 * 3 + 1 = 13.
    float sh[27];
    for (int k = 0; k < 9; ++k) {
        for (int ch = 0; ch < 3; ++ch) sh[k * 3 + ch] = probe->Get(ch, k);
    }
    glUniform3fv(program_.Uniform("uSH"), 9, sh);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(tex.get()));
}

// Leaves blending and depth testing off and depth writes on when it returns. The caller binds the
// target beforehand, and several cameras can share it through different viewports.
void SceneDrawer::Draw(const Camera& camera, const int (&viewport)[4], const SceneOptions& options, bool intoTexture) {
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering part
    // of the target would wipe what other cameras drew beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    const CameraClearFlags flags = camera.clearFlags();
    if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox) {
        const Color bg = camera.backgroundColor();
        // Outside a texture the alpha is forced to 1, so that the window's background is opaque
        // whatever alpha the camera's colour has.
        glClearColor(bg.r, bg.g, bg.b, intoTexture ? bg.a : 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (flags == CameraClearFlags::Depth) {
        // Keeps the colours already in the target and draws on top of them. Any other flag value
        // clears nothing, so existing depth still hides new items.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProj = camera.projectionMatrix() * view;
    const Vector3 eye = camera.transform()->position();
    const int mask = camera.cullingMask();

    std::vector<Item> items;
    for (Renderer* r : Object::FindObjectsOfType<Renderer>()) {
        // The culling mask has one bit per layer: layer 5 is drawn when bit 32 is set.
        if (!r->isActiveAndEnabled() || (mask & (1 << r->gameObject()->layer())) == 0) continue;
        GlMesh* gl = nullptr;
        Matrix4x4 model = r->transform()->localToWorldMatrix();
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            const auto mesh = skinned->sharedMesh();
            if (!mesh || mesh->vertexCount() == 0) continue;
            // Baked vertices are already in world space, hence the identity model below; applying
            // the transform again would move the mesh twice. The cache is keyed by the renderer's
            // instance, because two renderers sharing a mesh can hold different poses.
            const std::vector<Vector3> world = skinned->BakeWorldVertices();
            gl = &meshes_.ForSkinned(r->GetInstanceID(), *mesh, world);
            model = Matrix4x4(1.0f);
        } else if (dynamic_cast<MeshRenderer*>(r)) {
            const MeshFilter* filter = r->gameObject()->GetComponent<MeshFilter>();
            const auto mesh = filter ? filter->sharedMesh() : nullptr;
            if (!mesh || mesh->vertexCount() == 0) continue;
            const auto& drawn = r->drawnMaterials();
            const bool skybox = !drawn.empty() && IsSkybox(drawn.front().get());
            // A skybox is exempt because the draw loop moves it to the eye, so its own position
            // says nothing about whether it is visible.
            if (!skybox && !MaybeVisible(mesh->bounds(), viewProj * model)) continue;
            gl = &meshes_.ForMesh(*mesh);
        } else {
            continue;
        }
        const auto& materials = r->drawnMaterials();
        Item item;
        item.renderer = r;
        item.mesh = gl;
        item.model = model;
        // The first drawn material stands for the whole mesh: it sets the queue, the skybox
        // handling and all surface values.
        item.material = materials.empty() ? nullptr : materials.front().get();
        item.queue = item.material ? item.material->renderQueue() : 2000;
        item.skybox = IsSkybox(item.material);
        item.distance = glm::length(Vector3(model[3]) - eye);
        items.push_back(item);
    }
    if (options.drawColliders) {
        // Where the scene has art of its own, its static colliders are the ground and walls it already shows.
        const bool sceneHasArt = !items.empty();
        // The flag above is taken before this loop because the loop itself adds to items; read
        // later, the first collider shape would already count as art.
        for (Collider* c : Object::FindObjectsOfType<Collider>()) {
            if (!c->isActiveAndEnabled() || c->isTrigger() || (mask & (1 << c->gameObject()->layer())) == 0) continue;
            if (c->gameObject()->GetComponent<Renderer>()) continue;
            if (sceneHasArt && c->attachedRigidbody() == nullptr) continue;
            Matrix4x4 local(1.0f);
            // Shape also fills local, which places the shape relative to the collider's transform
            // and is therefore multiplied on the right, to be applied first. A null result means
            // there is nothing to draw for this collider.
            GlMesh* gl = shapes_.Shape(*c, local);
            if (!gl) continue;
            Item item;
            item.collider = c;
            item.mesh = gl;
            item.model = c->transform()->localToWorldMatrix() * local;
            items.push_back(item);
        }
    }
    // Skyboxes come first, then opaque items by rising queue, then those from queue 3000 up by
    // falling distance. Queues 3000 at 5 m, 2450, 3000 at 20 m and 2000 are drawn as 2000, 2450,
    // 20 m, 5 m. Among transparent items the queue number no longer matters, so 3100 can precede
    // 3000. The stable sort keeps ties in the order they were gathered.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.skybox != b.skybox) return a.skybox;
        const bool ta = a.queue >= 3000, tb = b.queue >= 3000;
        if (ta != tb) return tb;
        if (ta) return a.distance > b.distance;
        return a.queue < b.queue;
    });

    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(program_.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
    glUniform1i(program_.Uniform("uMainTex"), 0);
    glUniform1i(program_.Uniform("uFogTex"), 1);
    static const int kFog = Shader::PropertyToID("_FogTexture");
    const std::shared_ptr<Texture> fog = Shader::GetGlobalTexture(kFog);
    // The shader samples the fog texture only when this is 1, so unit 1 may hold anything while no
    // fog is set.
    glUniform1i(program_.Uniform("uFog"), fog ? 1 : 0);
    glUniform2f(program_.Uniform("uFogRange"), options.fogStart, options.fogEnd);
    if (fog) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(fog.get()));
        glActiveTexture(GL_TEXTURE0);
    }
    // Projected shadows: the first two that cast, on texture units 2 and 3.
    const std::vector<ShadowProjector*> shadows = ShadowProjector::Casting();
    const int shadowCount = static_cast<int>(std::min<std::size_t>(shadows.size(), 2));
    glUniform1i(program_.Uniform("uShadowCount"), shadowCount);
    glUniform1i(program_.Uniform("uShadowTex0"), 2);
    glUniform1i(program_.Uniform("uShadowTex1"), 3);
    // Two column-major matrices of 16 floats back to back, the second starting at index 16. Slots
    // without a projector stay zero and are not read, because uShadowCount guards each lookup in
    // the shader.
    float shadowMats[32] = {};
    float shadowStrength[2] = {0.0f, 0.0f};
    for (int i = 0; i < shadowCount; ++i) {
        const Matrix4x4 m = shadows[static_cast<std::size_t>(i)]->worldToProjectorMatrix();
        std::copy(glm::value_ptr(m), glm::value_ptr(m) + 16, shadowMats + i * 16);
        shadowStrength[i] = shadows[static_cast<std::size_t>(i)]->strength();
        glActiveTexture(GL_TEXTURE2 + i);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(shadows[static_cast<std::size_t>(i)]->targetTexture().get()));
    }
    // Bind selects unit 0 itself, but other texture work in between would otherwise land on a
    // shadow unit.
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix4fv(program_.Uniform("uShadowMat"), 2, GL_FALSE, shadowMats);
    glUniform2f(program_.Uniform("uShadowStrength"), shadowStrength[0], shadowStrength[1]);
    float lightPos[16] = {}, lightColor[16] = {};
    int lights = 0;
    for (Light* l : Light::GetLights()) {
        // Only accepted lights are counted, so disabled and area lights do not use up one of the
        // four slots. With more than four, the order of GetLights decides which are used.
        if (lights == 4) break;
        if (!l->isActiveAndEnabled() || l->type() == LightType::Area) continue;
        const Transform* t = l->transform();
        const bool point = l->type() != LightType::Directional;
        // The shader expects the direction towards a directional light, hence the minus sign;
        // other types send their position and are shaded as point lights, with w telling the two
        // apart.
        const Vector3 p = point ? t->position() : -t->forward();
        lightPos[lights * 4 + 0] = p.x;
        lightPos[lights * 4 + 1] = p.y;
        lightPos[lights * 4 + 2] = p.z;
        lightPos[lights * 4 + 3] = point ? 1.0f : 0.0f;
        const Color c = l->color();
        lightColor[lights * 4 + 0] = c.r * l->intensity();
        lightColor[lights * 4 + 1] = c.g * l->intensity();
        lightColor[lights * 4 + 2] = c.b * l->intensity();
        lightColor[lights * 4 + 3] = l->range();
        ++lights;
    }
    // The zero left in lightPos[3] marks the sun as directional, so its range is not needed.
    if (lights == 0 && options.defaultSun) {
        const Vector3 towards = glm::normalize(Vector3(0.3f, 0.8f, -0.5f));
        lightPos[0] = towards.x;
        lightPos[1] = towards.y;
        lightPos[2] = towards.z;
        lightColor[0] = lightColor[1] = lightColor[2] = 0.75f;
        lights = 1;
    }
    glUniform1i(program_.Uniform("uLightCount"), lights);
    glUniform4fv(program_.Uniform("uLightPos"), 4, lightPos);
    glUniform4fv(program_.Uniform("uLightColor"), 4, lightColor);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of every triangle are drawn, so meshes of either winding appear.
    glDisable(GL_CULL_FACE);
    MaterialPropertyBlock block;
    for (const Item& item : items) {
        const bool transparent = item.queue >= 3000;
        if (item.skybox) {
            // Around the eye and behind everything else.
            glDepthMask(GL_FALSE);
            // With the test off, the mesh may be smaller than the scene and still not hide it: it
            // leaves no depth, and everything sorted after it paints over it. This works only
            // because skyboxes are sorted to the front.
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
            // Transparent items are tested against opaque depth but write none; otherwise one
            // could cut out another that is drawn later behind it.
            glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        }
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        Matrix4x4 model = item.model;
        // Replaces only the translation column, so the skybox follows the camera and keeps its own
        // rotation and scale.
        if (item.skybox) model[3] = Vector4(eye, 1.0f);
        // The block object is reused between items, so the pointer starts at null each time;
        // otherwise one renderer's overrides would reach the next that has none.
        const MaterialPropertyBlock* b = nullptr;
        if (item.renderer && item.renderer->HasPropertyBlock()) {
            item.renderer->GetPropertyBlock(block);
            b = &block;
        }
        Bind(item.material, b, model, IsUnlit(item.material));
        const GameObject* owner = item.renderer ? item.renderer->gameObject() : item.collider->gameObject();
        int receive = 0;
        // Builds the bit mask the shader tests: if the first of two projectors ignores this layer
        // and the second does not, receive is 2.
        for (int i = 0; i < shadowCount; ++i) {
            if ((shadows[static_cast<std::size_t>(i)]->ignoreLayers() & (1 << owner->layer())) == 0) receive |= 1 << i;
        }
        glUniform1i(program_.Uniform("uShadowReceive"), receive);
        // Must come after Bind, which has just written the default colour for an item without
        // material, and before the draw.
        if (item.collider) {
            // Moving bodies stand out from the static ground.
            const bool moving = item.collider->attachedRigidbody() != nullptr;
            const Color c = moving ? Color(0.93f, 0.45f, 0.12f) : Color(0.55f, 0.47f, 0.36f);
            glUniform4f(program_.Uniform("uColor"), c.r, c.g, c.b, 1.0f);
        }
        item.mesh->Draw();
        // Adds up over all cameras and frames; Draw does not reset it.
        ++drawCalls_;
    }
    // glClear obeys the depth mask. If the last item was transparent and writes stayed off, the
    // next camera's depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine::platform
