#include "src/riding/TestTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "src/riding/RidingLayers.h"

namespace mx {

using engine::Vector2;
using engine::Vector3;

std::vector<Vector2> TestTrack::Profile() {
    // A lip or a wall is a near-vertical step (1 cm wide) so the profile stays a function of x.
    return {
        {StartX, 0.0f},
        {KickerStartX, 0.0f},
        {KickerLipX, LipHeight},
        {KickerLipX + 0.01f, 0.0f},
        {LandingFaceX, 0.0f},
        {LandingFaceX + 0.01f, DeckHeight},
        {SlopeStartX, DeckHeight},
        {SlopeEndX, 0.0f},
        {EndX, 0.0f},
    };
}

float TestTrack::HeightAt(float x) {
    const std::vector<Vector2> p = Profile();
    if (x <= p.front().x) return p.front().y;
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (x <= p[i].x) {
            const float t = (x - p[i - 1].x) / std::max(p[i].x - p[i - 1].x, 1e-6f);
            return p[i - 1].y + (p[i].y - p[i - 1].y) * t;
        }
    }
    return p.back().y;
}

float TestTrack::SlopeAt(float x) {
    const std::vector<Vector2> p = Profile();
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (x <= p[i].x) {
            const float dx = p[i].x - p[i - 1].x;
            if (dx < 0.05f) return 0.0f;
            return std::atan2(p[i].y - p[i - 1].y, dx) * engine::Mathf::Rad2Deg;
        }
    }
    return 0.0f;
}

Vector3 TestTrack::SpawnPosition() {
    return Vector3(0.0f, 0.05f, 0.0f);
}

engine::GameObject* TestTrack::Build() {
    RidingLayers::Install();
    const std::vector<Vector2> profile = Profile();
    // Two rows of vertices (z = -w and z = +w), two triangles per segment, wound to face up.
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    vertices.reserve(profile.size() * 2);
    for (const Vector2& p : profile) {
        vertices.emplace_back(p.x, p.y, -HalfWidth);
        vertices.emplace_back(p.x, p.y, HalfWidth);
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        const std::uint32_t a = 2 * i;      // near, left
        const std::uint32_t b = 2 * i + 1;  // far, left
        const std::uint32_t c = 2 * i + 2;  // near, right
        const std::uint32_t d = 2 * i + 3;  // far, right
        triangles.insert(triangles.end(), {a, b, c, c, b, d});
    }
    auto mesh = std::make_shared<engine::CollisionMesh>("TestTrackGround", std::move(vertices), std::move(triangles));
    auto material = std::make_shared<engine::PhysicMaterial>("TestTrackDirt");
    material->set_dynamicFriction(GroundFriction);
    material->set_staticFriction(GroundFriction);

    engine::GameObject* track = engine::GameObject::Create("TestTrack");
    track->set_layer(RidingLayers::Ground);
    auto* collider = track->AddComponent<engine::MeshCollider>();
    collider->set_sharedMesh(mesh);
    collider->set_sharedMaterial(material);
    return track;
}

void TestTrack::RegisterScene() {
    engine::SceneManager::RegisterScene(SceneName, [](engine::Scene) { Build(); });
}

}  // namespace mx
