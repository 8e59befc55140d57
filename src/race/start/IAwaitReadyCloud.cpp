/*
 * Keeps the bound cloud maker, calls it for a rider and finds the cloud component belonging to a
 * shown object. A failed build is logged and gives null, so the start goes on without a cloud.
 */
#include "src/race/start/IAwaitReadyCloud.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

namespace mx {

namespace {

// A function-local static is built on first use, so binding does not depend on static
// initialisation order.
IAwaitReadyCloud::Maker& Bound() {
    static IAwaitReadyCloud::Maker maker;
    return maker;
}

IAwaitReadyCloud* On(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    // The interface is not a MonoBehaviour itself, so each component is tested with a cast.
    for (engine::MonoBehaviour* b : object->GetComponents<engine::MonoBehaviour>()) {
        if (auto* cloud = dynamic_cast<IAwaitReadyCloud*>(b)) return cloud;
    }
    return nullptr;
}

}  // namespace

void IAwaitReadyCloud::BindMaker(Maker maker) {
    Bound() = std::move(maker);
}

engine::GameObject* IAwaitReadyCloud::Make(engine::Transform& rider) {
    // Calling an empty std::function would throw.
    if (!Bound()) return nullptr;
    try {
        return Bound()(rider);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Start: the waiting cloud could not be made: ") + e.what());
        return nullptr;
    }
}

IAwaitReadyCloud* IAwaitReadyCloud::Of(engine::GameObject& cloud) {
    engine::Transform* parent = cloud.transform()->parent();
    if (IAwaitReadyCloud* found = On(parent != nullptr ? parent->gameObject() : nullptr)) return found;
    return On(&cloud);
}

}  // namespace mx
