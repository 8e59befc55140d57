/*
 * Keeps one fallback camera across scenes. Ensure creates it with its lens and tilt, and
 * LateUpdate then sets only its position and whether it draws, so the tilt from Ensure holds for
 * good.
 */
#include "app/game/ViewCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/levels/LevelManager.h"
#include "src/riding/IInstanceCore.h"

namespace mx::app {

void ViewCamera::Ensure() {
    if (engine::Object::FindObjectOfType<ViewCamera>(true) != nullptr) return;
    engine::GameObject* go = engine::GameObject::Create("ViewCamera");
    engine::Object::DontDestroyOnLoad(go);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(engine::Color(0.52f, 0.68f, 0.86f, 1.0f));
    camera->set_fieldOfView(50.0f);
    camera->set_farClipPlane(2000.0f);
    // Below every scene camera, so one that a scene brings draws over this one.
    camera->set_depth(-100.0f);
    go->AddComponent<ViewCamera>();
    go->transform()->set_position({0.0f, kHeight, -kDistance});
    // A little from above, so the track's top shows.
    go->transform()->set_eulerAngles({kPitch, 0.0f, 0.0f});
}

void ViewCamera::LateUpdate() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    const engine::Camera* main = engine::Camera::main();
    // Only the camera component is switched, not the object, so LateUpdate keeps running and can
    // turn it on again once no other camera is the main one.
    if (camera) camera->set_enabled(main == nullptr || main == camera);
    const LevelManager* level = LevelManager::Instance();
    const IInstanceCore* core = level != nullptr ? level->PlayerCore() : nullptr;
    const engine::Transform* bike = core != nullptr ? core->GetTransform() : nullptr;
    const engine::Vector3 target = bike != nullptr ? bike->position() : engine::Vector3(0.0f);
    // The offsets are along world axes, so the bike's own pitch doesn't swing the view. A bike at
    // (10, 2, 0) puts the camera at (14, 5.5, -14).
    transform()->set_position({target.x + kLead, target.y + kHeight, target.z - kDistance});
}

}  // namespace mx::app
