#pragma once
// The tutorial scene's cameras: each rider the tutorial spawns gets its follow camera, and a scenery
// camera above it flies (out-quint, game time) onto the rider's follow camera or onto a named anchor of
// the scene for the tutorial's fly-ins. `Link` is what the tutorial reaches: the running scene's
// cameras, or, without them, an arrival at once.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/levels/tutorial/ITutorialCameras.h"

namespace engine {
class Transform;
}

namespace mx {

class TutorialCameras final : public engine::MonoBehaviour {
public:
    class Link final : public ITutorialCameras {
    public:
        void FlyToRider(engine::GameObject* rider, float seconds, std::function<void()> arrived) override;
        void FlyToAnchor(const std::string& anchor, float seconds, std::function<void()> arrived) override;
        void SetScenaryActive(bool on) override;
    };

    static TutorialCameras* Instance() { return _instance.Get(); }
    static void BuildTutorialScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void FlyTo(engine::Transform* target, float seconds, std::function<void()> arrived);
    void FlyToRider(engine::GameObject* rider, float seconds, std::function<void()> arrived);
    void SetScenaryActive(bool on);

    engine::Ref<engine::Camera> Scenary;

private:
    void OnInstantiatePlayer();
    engine::Routine Fly(engine::Ref<engine::Transform> target, float seconds, std::function<void()> arrived);
    engine::Coroutine _flight;
    bool _listening = false;
    static inline engine::Ref<TutorialCameras> _instance;
};

}  // namespace mx
