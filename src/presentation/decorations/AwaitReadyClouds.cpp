/*
 * Builds a rider's waiting cloud from two objects and hands that builder to the start code. The
 * root carries the place, the scaling and the turn to the camera, and its child carries the
 * picture, so the picture can be switched off while the root's components keep running.
 */
#include "src/presentation/decorations/AwaitReadyClouds.h"

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "src/presentation/decorations/CloudButtpatchScaledRoot.h"
#include "src/presentation/decorations/DecorationParts.h"
#include "src/presentation/decorations/CloudLookAtCamera.h"
#include "src/race/start/IAwaitReadyCloud.h"

namespace mx {

namespace {

// Above the rider's head, clear of the bike.
constexpr engine::Vector3 kOverRider{0.0f, 2.3f, 0.0f};
constexpr float kCloudSize = 0.9f;

std::shared_ptr<engine::Mesh> CloudQuad() {
    // A weak pointer shares the quad only while some cloud holds it; once the last is gone, the
    // next call makes a new one.
    static std::weak_ptr<engine::Mesh> cached;
    if (auto mesh = cached.lock()) return mesh;
    auto mesh = DecorationParts::Plate(kCloudSize, kCloudSize);
    cached = mesh;
    return mesh;
}

}  // namespace

engine::GameObject* AwaitReadyClouds::Make(engine::Transform& rider) {
    engine::GameObject* root = engine::GameObject::Create(RootName);
    // Inactive while it is put together, so its components wake with the parent, position and
    // picture in place.
    root->SetActive(false);
    root->transform()->SetParent(&rider, false);
    root->transform()->set_localPosition(kOverRider);
    root->AddComponent<CloudButtpatchScaledRoot>();
    root->AddComponent<CloudLookAtCamera>();

    engine::GameObject* cloud = DecorationParts::Part(CloudName, root->transform(), {0, 0, 0}, CloudQuad(),
                                                      engine::Color(1.0f, 1.0f, 1.0f, 0.9f));
    root->SetActive(true);
    return cloud;
}

void AwaitReadyClouds::Install() {
    IAwaitReadyCloud::BindMaker([](engine::Transform& rider) { return Make(rider); });
}

}  // namespace mx
