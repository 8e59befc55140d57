/*
 * Shows how far away an off-screen opponent is, with one of two arrows on a canvas. Riders
 * register through AddTarget; each frame Update reads both positions, projects the ghost into the
 * camera's viewport and passes the numbers to Evaluate, which decides what to show without
 * touching the scene. Update then applies the result to the arrow's text, height and rotation. The
 * distance at which the ghost left the view is carried between frames and cleared by Hide.
 */
#include "src/replays/DistanceToOpponentArrow.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/replays/ReplayPlayer.h"
#include "src/riding/CoreMX.h"

namespace mx {

namespace {

constexpr float kRadToDeg = 57.29578f;

// Where a rider is: a ghost's replayed body, a player's vehicle, else the target itself (the roots stay
// at the start while the bodies inside them ride).
engine::Vector3 RiderPosition(engine::GameObject& target) {
    if (const ReplayPlayer* ghost = target.GetComponent<ReplayPlayer>()) {
        if (const engine::Transform* body = ghost->BodyToPlay.Get()) return body->position();
    }
    // A ghost whose replayed body is not set also comes through here before falling back to its
    // root.
    if (const CoreMX* core = target.GetComponentInChildren<CoreMX>()) return core->transform()->position();
    return target.transform()->position();
}

void Show(const DistanceArrow& arrow, bool on) {
    if (engine::GameObject* go = arrow.GO.Get()) go->SetActive(on);
}

}  // namespace

std::string DistanceToOpponentArrow::DistanceText(float distance) {
    return std::to_string(static_cast<int>(distance)) + " m";
}

DistanceToOpponentArrow::View DistanceToOpponentArrow::Evaluate(const engine::Vector3& player,
                                                                const engine::Vector3& ghost,
                                                                const engine::Vector3& viewport,
                                                                std::optional<float>& outPoint) {
    View view;
    // The depth test is needed because a point behind the camera can still project to x and y
    // within 0 and 1.
    const bool onScreen =
        viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f && viewport.z > 0.0f;
    if (onScreen) {
        outPoint.reset();
        return view;
    }
    view.shown = true;
    view.distance = ghost.x - player.x;
    view.before = view.distance < 0.0f;
    // Set on the first off-screen frame only; later frames reuse it until the ghost is seen again
    // or Hide clears it.
    if (!outPoint) outPoint = view.distance;
    view.text = DistanceText(view.distance);
    const engine::Vector3 towards = ghost - player;
    const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
    // Riders at the same point have no direction, so the right axis stands in and the division by
    // zero is avoided.
    const engine::Vector3 d = length > 0.0f ? towards / length : engine::Vector3(1.0f, 0.0f, 0.0f);
    // The point lies on the line to the ghost, at the distance kept from the first off-screen
    // frame. If the ghost left the view 12 m ahead and is now 40 m away, the point is still 12 m
    // from the player.
    view.heightPoint = player + d * std::fabs(*outPoint);
    // The signed angle from d to the world right axis about the world forward (depth) axis.
    const float a = std::atan2(-d.y, d.x) * kRadToDeg;
    // Each arrow has its own rest direction, so a level ghost gives a rotation of 0 (or a full
    // turn) on either side. A ghost 45 degrees up gives 45 when ahead and -45 when behind, where
    // the half turn is taken out.
    view.angle = view.before ? -(a + 180.0f) : -a;
    return view;
}

// If no arrow exists yet the target is dropped and not remembered, so the arrow has to be in the
// scene before the riders register.
void DistanceToOpponentArrow::AddTarget(engine::GameObject* target, bool isPlayer) {
    if (target == nullptr) return;
    DistanceToOpponentArrow* arrow = _instance.Get();
    // Covers a rider that starts before the arrow's Awake has registered it.
    if (arrow == nullptr) arrow = engine::Object::FindObjectOfType<DistanceToOpponentArrow>();
    if (arrow == nullptr) return;
    _instance = arrow;
    (isPlayer ? arrow->_playerTarget : arrow->_ghostTarget) = target;
}

engine::Vector2 DistanceToOpponentArrow::WorldToCanvas(const engine::Canvas* canvas, const engine::Camera* camera,
                                                       const engine::Vector3& world) {
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera == nullptr || canvas == nullptr) return {0.0f, 0.0f};
    const engine::Vector3 v = camera->WorldToViewportPoint(world);
    const engine::RectTransform* rect = canvas->rectTransform();
    const engine::Vector2 size = rect != nullptr ? rect->sizeDelta() : engine::Vector2(0.0f);
    // Viewport values run from 0 to 1 from the lower left corner, so half the size is taken off to
    // centre them: on a canvas 600 high, 0.75 becomes 450 - 300 = 150.
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

void DistanceToOpponentArrow::Awake() {
    _instance = this;
    Hide();
}

void DistanceToOpponentArrow::OnDestroy() {
    // The comparison keeps an old arrow from clearing the registration of a newer one.
    if (_instance.Get() == this) _instance.Reset();
}

void DistanceToOpponentArrow::Hide() {
    Show(Before, false);
    Show(After, false);
    _currentArrow = nullptr;
    // Clearing the kept distance makes the next time the ghost leaves the view start from a fresh
    // value.
    _distanceOfOutPoint.reset();
}

void DistanceToOpponentArrow::Update() {
    // Looked up again whenever the reference is empty, so a replaced camera is picked up.
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    engine::GameObject* player = _playerTarget.Get();
    engine::GameObject* ghost = _ghostTarget.Get();
    engine::Camera* camera = _mainCamera.Get();
    if (player == nullptr || ghost == nullptr || !player->activeInHierarchy() || !ghost->activeInHierarchy() ||
        camera == nullptr) {
        Hide();
        return;
    }
    const engine::Vector3 ghostAt = RiderPosition(*ghost);
    const engine::Vector3 playerAt = RiderPosition(*player);
    _viewPos = camera->WorldToViewportPoint(ghostAt);
    const View view = Evaluate(playerAt, ghostAt, _viewPos, _distanceOfOutPoint);
    if (!view.shown) {
        Hide();
        return;
    }
    _currentDistance = view.distance;
    _currentArrow = view.before ? &Before : &After;
    // The other arrow is switched off each time, since the ghost can pass the player while out of
    // view.
    Show(view.before ? After : Before, false);
    Show(*_currentArrow, true);
    if (engine::Text* text = _currentArrow->DistanceText.Get()) text->set_text(view.text);
    // Only the height is used, as the parent's anchors already place the arrow at its edge. Those
    // anchors sit at mid-height, matching the centred value from WorldToCanvas.
    if (engine::RectTransform* root = _currentArrow->HudArrowRoot.Get())
        root->set_anchoredPosition({0.0f, WorldToCanvas(RootCanvas.Get(), camera, view.heightPoint).y});
    if (engine::RectTransform* arrow = _currentArrow->HudArrow.Get())
        arrow->transform()->set_localEulerAngles({0.0f, 0.0f, view.angle});
}

// Builds a zero-sized anchor holding a root that moves up and down, with the pointer and label as
// separate children so that turning the pointer leaves the text upright.
DistanceArrow DistanceToOpponentArrow::BuildArrow(engine::Transform* canvas, const std::string& name, float x) {
    DistanceArrow arrow;
    engine::RectTransform* go = engine::RectTransform::Create(name, canvas);
    // At the screen's left edge for a ghost behind, at its right edge for one ahead.
    go->set_anchorMin({x, 0.5f});
    go->set_anchorMax({x, 0.5f});
    go->set_sizeDelta({0.0f, 0.0f});
    arrow.GO = go->gameObject();
    engine::RectTransform* root = engine::RectTransform::Create("HudArrowRoot", go);
    root->set_sizeDelta({120.0f, 80.0f});
    arrow.HudArrowRoot = root;
    engine::RectTransform* pointer = engine::RectTransform::Create("HudArrow", root);
    pointer->set_sizeDelta({48.0f, 24.0f});
    arrow.HudArrow = pointer;
    engine::RectTransform* label = engine::RectTransform::Create("DistanceText", root);
    label->set_sizeDelta({120.0f, 40.0f});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->set_text("0 m");
    arrow.DistanceText = text;
    return arrow;
}

DistanceToOpponentArrow* DistanceToOpponentArrow::Build() {
    engine::GameObject* root = engine::GameObject::Create("DistanceToOpponentArrow");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->set_renderMode(engine::RenderMode::ScreenSpaceOverlay);
    // Inactive while it is put together, so that Awake, which hides both arrows, runs once they
    // have been assigned.
    root->SetActive(false);
    auto* arrow = root->AddComponent<DistanceToOpponentArrow>();
    arrow->RootCanvas = canvas;
    arrow->Before = BuildArrow(root->transform(), "Before", 0.0f);
    arrow->After = BuildArrow(root->transform(), "After", 1.0f);
    root->SetActive(true);
    return arrow;
}

}  // namespace mx
