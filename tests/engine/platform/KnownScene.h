/*
 * Fills the current runtime with fixed objects and keeps handles to the parts that tests edit or
 * inspect later. The constructor adds the camera and light, then the meshes, and last the canvas,
 * which it updates so that the scene can be drawn right away. Cube, Quad and Place are static, so
 * other tests can use them without building the scene. Positions, colours and sizes here are tied
 * to the pixel probes, the colour counts and the stored reference image of the renderer's tests,
 * so a changed number means checking those too.
 */
#pragma once

// The small scene the renderer's image is checked on: a cube with a colour per face, a quad with a
// 4 x 4 checker texture, a UI image and a line of text over them, seen by one camera.
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platformtest {

struct KnownScene {
    // The raw pointers belong to their game objects. This struct has no destructor, so the objects
    // stay in the runtime when it goes out of scope.
    engine::Camera* camera = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    std::shared_ptr<engine::Texture2D> checker;
    std::shared_ptr<engine::Mesh> cube;

    // Corners are not shared between faces: 6 * 4 = 24 vertices and 36 indices, so that each face
    // keeps its own flat normal and colour.
    static std::shared_ptr<engine::Mesh> Cube() {
        using engine::Vector3;
        const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        const engine::Color colors[6] = {{1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1}, {1, 1, 0}};
        std::vector<Vector3> p, n;
        std::vector<engine::Color> c;
        std::vector<int> t;
        for (int f = 0; f < 6; ++f) {
            // Picks an axis that is not parallel to the normal, x for the top and bottom faces and
            // y for the rest; with a parallel one the cross product below would be zero.
            const Vector3 u = std::abs(normals[f].y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
            const Vector3 v = glm::cross(normals[f], u);
            // Index of this face's first vertex: the third face starts at 8 and gets the triangles
            // 8, 9, 10 and 8, 10, 11.
            const int base = static_cast<int>(p.size());
            for (const auto& [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                // Steps from the face's centre to a corner of a unit cube. For the +x face with a
                // = b = -1 this is (1, -1, -1) * 0.5. Since v is the normal crossed with u, all
                // faces wind the same way around their normals.
                p.push_back((normals[f] + u * float(a) + v * float(b)) * 0.5f);
                n.push_back(normals[f]);
                c.push_back(colors[f]);
            }
            for (int i : {0, 1, 2, 0, 2, 3}) t.push_back(base + i);
        }
        auto mesh = engine::Mesh::Create("cube");
        mesh->set_vertices(p);
        mesh->set_normals(n);
        mesh->set_colors(c);
        mesh->set_triangles(t);
        return mesh;
    }

    // A unit square around the origin in the xy plane, with the texture spread over it once. It
    // has no normals or colours, so pair it with unlit materials.
    static std::shared_ptr<engine::Mesh> Quad() {
        auto mesh = engine::Mesh::Create("quad");
        mesh->set_vertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->set_triangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }

    // The mesh and material are shared, not copied, so several objects can use one and a later
    // edit reaches them all.
    static engine::MeshRenderer* Place(const char* name, std::shared_ptr<engine::Mesh> mesh,
                                       std::shared_ptr<engine::Material> material, engine::Vector3 position,
                                       engine::Vector3 euler, float scale) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->set_position(position);
        go->transform()->set_eulerAngles(euler);
        go->transform()->set_localScale(engine::Vector3(scale));
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(std::move(mesh));
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->set_sharedMaterial(std::move(material));
        return r;
    }

    KnownScene() {
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->transform()->set_position({0, 0, -5});
        camera = cam->AddComponent<engine::Camera>();
        camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
        // About (25, 25, 64) in bytes, the value the renderer's tests use to tell background from
        // drawn pixels.
        camera->set_backgroundColor(engine::Color(0.1f, 0.1f, 0.25f, 1));

        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->transform()->set_eulerAngles({40, 30, 0});
        sun->AddComponent<engine::Light>()->set_intensity(0.8f);

        cube = Cube();
        Place("Cube", cube, engine::Material::Create("Standard"), {-1.3f, 0.2f, 0}, {25, 35, 0}, 1.4f);

        checker = engine::Texture2D::Create(4, 4);
        checker->set_filterMode(engine::FilterMode::Point);
        // Even sums are dark and odd ones yellow, starting dark at (0, 0), with 8 texels of each.
        // The renderer's tests count both colours by threshold.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                checker->SetPixel(x, y, (x + y) % 2 ? engine::Color(1, 0.85f, 0) : engine::Color(0.1f, 0.1f, 0.1f));
        checker->Apply();
        auto unlit = engine::Material::Create("Unlit/Texture");
        unlit->set_mainTexture(checker);
        Place("Quad", Quad(), unlit, {1.3f, 0.2f, 0}, {0, 0, 0}, 1.8f);

        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        engine::RectTransform* box = engine::RectTransform::Create("Image", canvas);
        box->set_anchorMin({0, 0});
        box->set_anchorMax({0, 0});
        box->set_sizeDelta({40, 20});
        box->set_anchoredPosition({30, 16});
        image = box->gameObject()->AddComponent<engine::Image>();
        image->set_color(engine::Color(1, 0, 1, 1));
        engine::RectTransform* label = engine::RectTransform::Create("Label", canvas);
        // The anchors span the parent's full width, so a size delta of 0 in x means 160 pixels
        // here. Hung from the top edge with a 4 pixel gap, the label covers y from 86 to 116.
        label->set_anchorMin({0, 1});
        label->set_anchorMax({1, 1});
        label->set_pivot({0.5f, 1});
        label->set_sizeDelta({0, 30});
        label->set_anchoredPosition({0, -4});
        text = label->gameObject()->AddComponent<engine::Text>();
        // The upload test later appends an exclamation mark and expects a glyph not yet in the
        // atlas, so keep that character out of this text.
        text->set_text("Korvo MX");
        text->set_fontSize(20);
        text->set_alignment(engine::TextAnchor::UpperCenter);
        // Tests render straight after construction without stepping a frame, so the layout has to
        // be ready here.
        engine::Canvas::ForceUpdateCanvases();
    }
};

}  // namespace platformtest
