#pragma once
// The camera fly-ins of the tutorials, which the camera code implements: the scenery camera flown
// onto the rider's follow camera or onto an anchor of the scene. Until one is bound the tutorials
// use the one that does nothing (it says so once in the log) and their steps go on at once.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace mx {

class ITutorialCameras {
public:
    virtual ~ITutorialCameras() = default;
    // Flies the scenery camera to the rider's follow camera over the seconds; `arrived` (may be empty)
    // runs when it is there.
    virtual void FlyToRider(engine::GameObject* rider, float seconds, std::function<void()> arrived) = 0;
    // Flies it to the named anchor of the scene.
    virtual void FlyToAnchor(const std::string& anchor, float seconds, std::function<void()> arrived) = 0;
    // Switches the scenery camera on or off.
    virtual void SetScenaryActive(bool on) = 0;

    static ITutorialCameras& Current();
    static void Bind(std::shared_ptr<ITutorialCameras> cameras);
};

}  // namespace mx
