/*
 * Supplies the flat mesh and the drawn object that decorations are assembled from; a part can take
 * any mesh, and several parts can share one.
 */
#include "src/presentation/decorations/DecorationParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace mx {

std::shared_ptr<engine::Mesh> DecorationParts::Plate(float width, float height) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Half sizes centre the plate on its origin, so a plate 9 high has to be raised by 4.5 to
    // stand on the ground.
    const float x = width * 0.5f, y = height * 0.5f;
    mesh->set_vertices({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
    mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The second pair of triangles repeats the first with the opposite winding, since back faces
    // are culled.
    mesh->set_triangles({0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3});  // both faces
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

engine::GameObject* DecorationParts::Part(const std::string& name, engine::Transform* parent, const engine::Vector3& at,
                                          std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->transform()->SetParent(parent, false);
    part->transform()->set_localPosition(at);
    part->AddComponent<engine::MeshFilter>()->set_sharedMesh(std::move(mesh));
    // Each part gets its own material, so its colour doesn't touch the others.
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->set_color(color);
    part->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
    return part;
}

}  // namespace mx
