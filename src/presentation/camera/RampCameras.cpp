/*
 * Builds the ramp camera and gives it a pose for the standard and the superkick ramp. In a
 * training scene the race lines already exist, so the poses are set through the returned link at
 * once. In a track scene the start is known only after the track is built, so a RampCameras
 * component listens for that event and puts marker objects under the track, which pass their poses
 * on as they wake. Both ways add the same shipped offsets to a start position.
 */
#include "src/presentation/camera/RampCameras.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/levels/LevelManager.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/presentation/camera/CameraMotion.h"
#include "src/presentation/camera/RaceCameraSettings.h"
#include "src/presentation/camera/RampCameraLink.h"
#include "src/presentation/camera/SetCameraMotionTransforms.h"
#include "src/race/finish/RaceLine.h"

namespace mx {

namespace {

// Parented without keeping the world pose, so a new anchor sits exactly on its parent until it is
// moved.
engine::Transform* Anchor(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->transform();
}

}  // namespace

// Hands back two things: the link as the result, and through `root` the object itself, to which
// the callers add their own parts.
std::shared_ptr<IRampCamera> RampCameras::BuildCamera(engine::GameObject*& root) {
    root = engine::GameObject::Create("RampCamera");
    auto* motion = root->AddComponent<CameraMotion>();
    motion->Free = Anchor("Free", root->transform());
    motion->Standart = Anchor("Standart", root->transform());
    motion->Superkick = Anchor("Superkick", root->transform());
    engine::GameObject* scenery = engine::GameObject::Create("SceneryCamera");
    scenery->transform()->SetParent(root->transform(), false);
    auto* camera = scenery->AddComponent<engine::Camera>();
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(engine::Color(0.52f, 0.68f, 0.86f, 1.0f));
    camera->set_farClipPlane(2000.0f);
    motion->CameraScenary = camera;
    // Hidden last, when the anchors and the scenery camera have been assigned.
    motion->Hide();
    return std::make_shared<RampCameraLink>(motion);
}

std::shared_ptr<IRampCamera> RampCameras::BuildTrackScene() {
    engine::GameObject* root = nullptr;
    std::shared_ptr<IRampCamera> camera = BuildCamera(root);
    root->AddComponent<RampCameras>();
    return camera;
}

std::shared_ptr<IRampCamera> RampCameras::BuildTrainingScene(const std::vector<RaceLine>& lines) {
    engine::GameObject* root = nullptr;
    std::shared_ptr<IRampCamera> camera = BuildCamera(root);
    const RaceCameraSettings& settings = RaceCameraSettings::Shipped();
    engine::Transform* poses = Anchor(PosesName, root->transform());
    // Path 0 is the standard ramp and path 1 the superkick ramp; shorter settings simply leave a
    // pose unset.
    for (std::size_t path = 0; path < 2 && path < settings.ramps.size(); ++path) {
        const engine::Transform* start = path < lines.size() ? lines[path].StartPoint.Get() : nullptr;
        // A missing line costs its own pose alone: the loop warns and goes on to the other ramp.
        if (start == nullptr) {
            engine::Debug::LogWarning("Ramp camera: the training scene has no line " + std::to_string(path) +
                                      " to frame");
            continue;
        }
        const RampView& view = settings.ramps[path];
        engine::Transform* pose = Anchor(path == 0 ? "StandartPose" : "SuperkickPose", poses);
        // The view's two vectors are world offsets from the start and do not turn with it. A start
        // at (10, 0, 5) and a `from` of (0, 3, -8) put the pose at (10, 3, -3).
        pose->set_position(start->position() + view.from);
        pose->LookAt(start->position() + view.lookAt);
        if (path == 0)
            camera->SetStandart(pose);
        else
            camera->SetSuperkick(pose);
    }
    return camera;
}

void RampCameras::Start() {
    for (LevelBuilder* builder : engine::Object::FindObjectsOfType<LevelBuilder>(true)) {
        builder->BuildLevelComplete.Add(this, &RampCameras::OnLevelBuilt);
        _builders.emplace_back(builder);
    }
    OnLevelBuilt();  // a track built before this started
}

void RampCameras::OnDestroy() {
    for (const auto& ref : _builders) {
        if (LevelBuilder* builder = ref.Get()) builder->BuildLevelComplete.Remove(this, &RampCameras::OnLevelBuilt);
    }
}

// Runs from Start and again after each build, over all known builders, so it must be harmless when
// repeated.
void RampCameras::OnLevelBuilt() {
    const LevelManager* level = LevelManager::Instance();
    const engine::GameObject* mouldset = level != nullptr ? level->PlayerMouldset.Get() : nullptr;
    if (mouldset == nullptr) return;
    const engine::Vector3 start = mouldset->transform()->position();
    const RaceCameraSettings& settings = RaceCameraSettings::Shipped();
    for (const auto& ref : _builders) {
        LevelBuilder* builder = ref.Get();
        engine::Transform* track = builder != nullptr ? builder->_trackParent.Get() : nullptr;
        if (track == nullptr || track->childCount() == 0) continue;  // nothing built yet
        // Poses already under this track mean it was served before; without this check every
        // further event would add another pair of markers.
        if (track->Find(PosesName) != nullptr) continue;
        engine::Transform* poses = Anchor(PosesName, track);
        for (int path = 0; path < static_cast<int>(settings.ramps.size()); ++path) {
            const RampView& view = settings.ramps[static_cast<std::size_t>(path)];
            engine::GameObject* marker = engine::GameObject::Create(path == 0 ? "StandartPose" : "SuperkickPose");
            // Inactive until fully set up, because the marker reads `_path` and its transform in
            // Awake. If it woke when the component was added, both markers would report path 0.
            marker->SetActive(false);
            marker->transform()->SetParent(poses, false);
            marker->transform()->set_position(start + view.from);
            marker->transform()->LookAt(start + view.lookAt);
            marker->AddComponent<SetCameraMotionTransforms>()->_path = path;
            marker->SetActive(true);  // its wake hands the pose on
        }
    }
}

}  // namespace mx
