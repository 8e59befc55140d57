#pragma once
// Makes the waiting cloud of each rider at the start: a root over the rider's head that scales and faces
// the camera, holding the cloud picture the readiness shows and hides.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace mx {

class AwaitReadyClouds {
public:
    static constexpr const char* RootName = "AwaitReadyCloudRoot";
    static constexpr const char* CloudName = "AwaitReadyCloud";

    // Returns the cloud picture; its parent carries the scaling.
    static engine::GameObject* Make(engine::Transform& rider);
    // Binds Make as the start code's cloud maker.
    static void Install();
};

}  // namespace mx
