/*
 * Builds the menu camera from a JSON description and glides it toward a target framing. SetDefault
 * and SetTarget just store the target position and look-at point; Update does the moving, so a new
 * target can replace an old one mid-glide. BuildMenuScene must set the pose before the component
 * wakes, because Awake takes the start framing from it.
 */
#include "src/presentation/camera/MenuMainCamera.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"

namespace mx {

namespace {

// Takes all three components or none: a missing key arrives as a null value and gives the
// fallback, as does a list of another length or one with a non-number in it.
engine::Vector3 Vec(const nlohmann::json& v, engine::Vector3 fallback) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace

MenuMainCamera* MenuMainCamera::BuildMenuScene() {
    nlohmann::json description = nlohmann::json::object();
    if (const auto text = engine::Resources::Load<engine::TextAsset>(Asset)) {
        // With exceptions turned off, broken text gives a discarded value, which fails the object
        // check below like any other wrong type.
        description = nlohmann::json::parse(text->text(), nullptr, false);
        if (!description.is_object()) {
            engine::Debug::LogError(std::string("Menu camera: \"") + Asset +
                                    "\" is not a JSON object; default framing");
            description = nlohmann::json::object();
        }
    } else {
        engine::Debug::LogError(std::string("Menu camera: no \"") + Asset + "\" in the resources; default framing");
    }
    engine::GameObject* go = engine::GameObject::Create("MenuMainCamera");
    go->set_tag("MainCamera");
    go->transform()->set_position(Vec(description.value("position", nlohmann::json()), {0.0f, 1.6f, -6.0f}));
    go->transform()->set_eulerAngles(Vec(description.value("eulerAngles", nlohmann::json()), {5.0f, 0.0f, 0.0f}));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(engine::Color(0.52f, 0.68f, 0.86f, 1.0f));
    camera->set_fieldOfView(description.value("fieldOfView", 50.0f));
    // The settings are read before the wake, which takes the start framing from the pose.
    go->SetActive(false);
    auto* menu = go->AddComponent<MenuMainCamera>();
    for (const nlohmann::json& entry : description.value("predefined", nlohmann::json::array())) {
        // A skipped entry takes no place in the list, so the entries after it move down one index
        // for SetFromPredefined.
        if (!entry.is_object()) continue;
        menu->PredefinedPositions.push_back({Vec(entry.value("position", nlohmann::json()), engine::Vector3(0.0f)),
                                             Vec(entry.value("lookat", nlohmann::json()), engine::Vector3(0.0f))});
    }
    // The first wrong type ends the reading: with a bad "lookAtSmooth", pos_smooth keeps the value
    // from the file while the four settings from lookAt_smooth on keep their defaults.
    try {
        menu->pos_smooth = description.value("posSmooth", menu->pos_smooth);
        menu->lookAt_smooth = description.value("lookAtSmooth", menu->lookAt_smooth);
        menu->IsRandomX = description.value("isRandomX", menu->IsRandomX);
        menu->IsMinY = description.value("isMinY", menu->IsMinY);
        menu->MinY = description.value("minY", menu->MinY);
    } catch (const nlohmann::json::exception&) {
        engine::Debug::LogError(std::string("Menu camera: a value of \"") + Asset + "\" has the wrong type");
    }
    go->SetActive(true);
    return menu;
}

void MenuMainCamera::Awake() {
    _instance = this;
    start_position = transform()->position();
    // Any point straight ahead gives the start rotation while the camera stands at its start; 10
    // units sets how far off the look-at point lies. With the target set to this framing, the
    // camera rests until another one is asked for.
    start_lookAt = start_position + 10.0f * transform()->forward();
    SetDefault();
}

void MenuMainCamera::OnDestroy() {
    // A newer camera may have taken the instance already; it must not be cleared then.
    if (_instance.Get() == this) _instance.Reset();
}

void MenuMainCamera::SetDefault() {
    target_position = start_position;
    target_lookAt = start_lookAt;
}

void MenuMainCamera::SetFromPredefined(int index) {
    if (index < 0 || index >= static_cast<int>(PredefinedPositions.size())) {
        engine::Debug::LogWarning("Menu camera: no predefined framing " + std::to_string(index));
        return;
    }
    const PositionAndLookAt& entry = PredefinedPositions[static_cast<std::size_t>(index)];
    // Goes through SetTarget, so the random shift and the height floor apply to predefined
    // framings too.
    SetTarget(entry.position, entry.lookat, 0.0f);
}

void MenuMainCamera::SetTarget(const engine::Vector3& position, const engine::Vector3& lookAt, float yOffset) {
    engine::Vector3 p = position;
    if (IsRandomX) p.x += engine::Random::Range(-0.3f, 0.3f);
    p.y -= yOffset;
    // The floor comes after the offset so that it limits the final height: y = 1.5 with an offset
    // of 1 gives 0.5, which a MinY of 0.8 raises to 0.8. The look-at point is lowered by the full
    // offset and has no floor.
    if (IsMinY) p.y = std::max(p.y, MinY);
    target_position = p;
    target_lookAt = lookAt - engine::Vector3(0.0f, yOffset, 0.0f);
}

void MenuMainCamera::Update() {
    engine::Transform* t = transform();
    // The fraction is per frame: at 0.1 a gap of 10 becomes 9, then 8.1.
    const engine::Vector3 position = engine::VectorMath::Lerp(t->position(), target_position, pos_smooth);
    t->set_position(position);
    const engine::Vector3 toward = target_lookAt - position;
    // The direction is taken from the position just reached. When that is the look-at point itself
    // there is no direction, and the rotation stays.
    if (toward == engine::Vector3(0.0f)) return;
    t->set_rotation(
        engine::QuaternionMath::Lerp(t->rotation(), engine::QuaternionMath::LookRotation(toward), lookAt_smooth));
}

}  // namespace mx
