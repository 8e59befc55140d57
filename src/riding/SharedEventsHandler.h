#pragma once
// Base of every component on a vehicle that must hear of a crash, of a trick starting and of a trick
// ending. A notification always goes to every handler under the sender's root, inactive ones too.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace mx {

class SharedEventsHandler : public engine::MonoBehaviour {
public:
    SharedEventsHandler() = default;
    SharedEventsHandler(const SharedEventsHandler&) = default;

    virtual void CrashCollisionHandled() {}
    virtual void StartTrickHandled() {}
    virtual void EndTrickHandled() {}

    enum class Notification { Crash, StartTrick, EndTrick };
    // Collects every handler under the root of `sender` (inactive included) and calls the operation
    // on each, in the order collected.
    static void Broadcast(engine::GameObject* sender, Notification what);
};

}  // namespace mx
