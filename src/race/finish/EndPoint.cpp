/*
 * Watches the player's rider each frame and starts the level's finish step when the rider passes
 * this object's x. The isActive flag carries the crossing state between frames, while the offset
 * methods move the line for several laps and put it back.
 */
#include "src/race/finish/EndPoint.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "src/race/IRaceLevel.h"
#include "src/riding/IInstanceCore.h"

namespace mx {

void EndPoint::Update() {
    try {
        IRaceLevel* level = IRaceLevel::Current();
        const IInstanceCore* core = level != nullptr ? level->PlayerCore() : nullptr;
        const engine::Transform* rider = core != nullptr ? core->GetTransform() : nullptr;
        if (rider == nullptr) return;
        const float riderX = rider->position().x;
        const float endX = transform()->position().x;
        if (!isActive) {
            if (riderX < endX) isActive = true;
            return;
        }
        // Disarmed before the step starts, so later frames beyond the line do not start it again.
        if (riderX > endX) {
            isActive = false;
            StartCoroutine(level->EndPointRiched());
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Catch on endpoint ") + e.what());
    }
}

void EndPoint::SetLapsXOffset(float lapsAmount, float lapLength) {
    engine::Vector3 p = transform()->position();
    bufXPosition = p.x;
    // Three laps of 100 move the line by 200; one lap leaves it in place.
    p.x += (lapsAmount - 1.0f) * lapLength;
    transform()->set_position(p);
}

void EndPoint::ResetXPosition() {
    // Without a remembered position there is nothing to restore, so a repeated reset does nothing.
    if (!bufXPosition) return;
    engine::Vector3 p = transform()->position();
    p.x = *bufXPosition;
    transform()->set_position(p);
    bufXPosition.reset();
}

}  // namespace mx
