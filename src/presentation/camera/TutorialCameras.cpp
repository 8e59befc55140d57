/*
 * Flies the tutorial's scenery camera from where it stands onto a target and tells the caller when
 * the flight ends. Calls come in through Link, which looks up the running instance; both kinds of
 * flight meet in FlyTo, which keeps one flight at a time and leaves the movement to Fly.
 * Separately, each rider the tutorial controller reports is given its race cameras, and FlyToRider
 * later searches that rider for the follow camera. A flight that can't start still calls back, so
 * a caller waiting for the arrival isn't left hanging.
 */
#include "src/presentation/camera/TutorialCameras.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/tween/EaseFunctions.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/presentation/camera/RaceCameraSettings.h"
#include "src/presentation/camera/RaceCameras.h"

namespace mx {

// Without cameras the arrival is reported inside this call, so a caller must be ready for
// `arrived` to run before it returns.
void TutorialCameras::Link::FlyToRider(engine::GameObject* rider, float seconds, std::function<void()> arrived) {
    if (TutorialCameras* cameras = Instance()) {
        cameras->FlyToRider(rider, seconds, std::move(arrived));
    } else if (arrived) {
        arrived();
    }
}

void TutorialCameras::Link::FlyToAnchor(const std::string& anchor, float seconds, std::function<void()> arrived) {
    TutorialCameras* cameras = Instance();
    engine::GameObject* target = engine::GameObject::Find(anchor);
    if (cameras != nullptr && target != nullptr) {
        cameras->FlyTo(target->transform(), seconds, std::move(arrived));
        return;
    }
    // Only a missing anchor is worth a warning; a scene without these cameras is a normal case and
    // arrives silently.
    if (cameras != nullptr) engine::Debug::LogWarning("Tutorial camera: no anchor \"" + anchor + "\" in the scene");
    if (arrived) arrived();
}

void TutorialCameras::Link::SetScenaryActive(bool on) {
    if (TutorialCameras* cameras = Instance()) cameras->SetScenaryActive(on);
}

void TutorialCameras::BuildTutorialScene() {
    engine::GameObject* go = engine::GameObject::Create("TutorialCameras");
    // Held inactive until the last line, so the component wakes with Scenary set and the scenery
    // camera already off.
    go->SetActive(false);
    auto* cameras = go->AddComponent<TutorialCameras>();
    engine::GameObject* scenery = engine::GameObject::Create("SceneryCamera");
    scenery->transform()->SetParent(go->transform(), false);
    auto* camera = scenery->AddComponent<engine::Camera>();
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(engine::Color(0.52f, 0.68f, 0.86f, 1.0f));
    camera->set_farClipPlane(2000.0f);
    camera->set_depth(1.0f);  // over the rider's camera while it is on
    scenery->SetActive(false);
    cameras->Scenary = camera;
    go->SetActive(true);
}

void TutorialCameras::Awake() {
    _instance = this;
}

void TutorialCameras::Start() {
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->OnInstantiatePlayer.Add(this, &TutorialCameras::OnInstantiatePlayer);
        _listening = true;
    }
    OnInstantiatePlayer();  // a rider spawned before this started
}

void TutorialCameras::OnDestroy() {
    // An instance that woke later may have taken the place, and it must keep it.
    if (_instance.Get() == this) _instance.Reset();
    if (!_listening) return;
    if (TutorialController* tutorial = TutorialController::Instance())
        tutorial->OnInstantiatePlayer.Remove(this, &TutorialCameras::OnInstantiatePlayer);
}

// Start calls this directly as well, when there may be no controller or no rider yet; then there
// is nothing to attach.
void TutorialCameras::OnInstantiatePlayer() {
    const TutorialController* tutorial = TutorialController::Instance();
    if (engine::GameObject* rider = tutorial != nullptr ? tutorial->PlayerInstance.Get() : nullptr)
        RaceCameras::Attach(*rider, RaceCameraSettings::Shipped());
}

void TutorialCameras::SetScenaryActive(bool on) {
    // Switches the whole object, because BuildTutorialScene turns off the object and not the
    // camera component.
    if (engine::Camera* camera = Scenary.Get()) camera->gameObject()->SetActive(on);
}

void TutorialCameras::FlyToRider(engine::GameObject* rider, float seconds, std::function<void()> arrived) {
    // The `true` includes inactive children, so a follow camera that is switched off at the moment
    // is found too.
    MXSmoothFollow* follow = rider != nullptr ? rider->GetComponentInChildren<MXSmoothFollow>(true) : nullptr;
    if (follow == nullptr) {
        engine::Debug::LogWarning("Tutorial camera: the rider has no follow camera to fly to");
        if (arrived) arrived();
        return;
    }
    FlyTo(follow->transform(), seconds, std::move(arrived));
}

void TutorialCameras::FlyTo(engine::Transform* target, float seconds, std::function<void()> arrived) {
    // A new flight takes over; the one it replaces never arrives.
    if (_flight.isRunning()) StopCoroutine(_flight);
    _flight = {};
    engine::Camera* camera = Scenary.Get();
    // The earlier flight is already stopped here, so a call without a target cancels it as well
    // and then arrives at once.
    if (camera == nullptr || target == nullptr) {
        if (arrived) arrived();
        return;
    }
    // Fly doesn't switch the camera off at the end: it goes on covering the rider's view until
    // SetScenaryActive(false).
    SetScenaryActive(true);
    _flight = StartCoroutine(Fly(engine::Ref<engine::Transform>(target), seconds, std::move(arrived)));
}

engine::Routine TutorialCameras::Fly(engine::Ref<engine::Transform> target, float seconds,
                                     std::function<void()> arrived) {
    engine::Transform* camera = Scenary.Get()->transform();
    // The start pose is read once and each frame blends from it afresh. With 2 seconds, t = 1
    // gives a share of 0.5, which out-quint turns into about 0.97, so most of the way is covered
    // in the first half.
    const engine::Vector3 fromPosition = camera->position();
    const engine::Quaternion fromRotation = camera->rotation();
    for (float t = 0.0f; t < seconds;) {
        co_await nullptr;
        t += engine::Time::deltaTime();
        const engine::Transform* to = target.Get();
        // A target destroyed in flight leaves the camera where it is, and the arrival is still
        // reported.
        if (to == nullptr) break;
        // Read every frame: a follow camera keeps moving with its rider.
        const float f = engine::EaseFunctions::Evaluate(engine::Ease::OutQuint, std::min(t / seconds, 1.0f));
        camera->SetPositionAndRotation(engine::VectorMath::LerpUnclamped(fromPosition, to->position(), f),
                                       engine::QuaternionMath::Lerp(fromRotation, to->rotation(), f));
    }
    // Sets the exact final pose; with a duration of zero the loop is skipped and this is the only
    // move.
    if (const engine::Transform* to = target.Get()) camera->SetPositionAndRotation(to->position(), to->rotation());
    if (arrived) arrived();
}

}  // namespace mx
