#pragma once
// The waiting cloud over a rider before the start. The presentation code builds and animates it; the
// start code only asks for one per rider and hides it when the rider confirms ready. Until a maker is
// bound riders get no cloud.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace mx {

class IAwaitReadyCloud {
public:
    virtual ~IAwaitReadyCloud() = default;
    // Shrinks the cloud away; it stays hidden from then on.
    virtual void HideButtpatchCloud() = 0;

    // Builds a cloud over the rider and returns the object the readiness shows (its parent carries the
    // IAwaitReadyCloud); nullptr when no maker is bound.
    using Maker = std::function<engine::GameObject*(engine::Transform& rider)>;
    static void BindMaker(Maker maker);
    static engine::GameObject* Make(engine::Transform& rider);
    // The cloud component that owns the shown object: on its parent, else on itself.
    static IAwaitReadyCloud* Of(engine::GameObject& cloud);
};

}  // namespace mx
