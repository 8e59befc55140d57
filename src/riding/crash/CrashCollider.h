#pragma once
// Colliders that exist only after a crash (the fallen bike's handlebar and footpegs): off from the
// start, on again when the vehicle crashes.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class CrashCollider : public engine::MonoBehaviour {
public:
    CrashCollider() = default;
    CrashCollider(const CrashCollider&) = default;

    void Start() override;
    void CrashCollisionHandled();
};

}  // namespace mx
