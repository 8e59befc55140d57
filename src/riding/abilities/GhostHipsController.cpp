/*
 * Converts each replayed hips sample from this node's space to world space and puts the hips
 * there; samples that arrive between a trick's start and end notifications are dropped.
 */
#include "src/riding/abilities/GhostHipsController.h"

#include "engine/core/Debug.h"

namespace mx {

void GhostHipsController::ProcessHips(const engine::Vector3& position) {
    engine::Transform* hips = Hips.Get();
    if (!follow || hips == nullptr) return;
    hips->set_position(transform()->TransformPoint(position));
}

void GhostHipsController::StartTrickHandled() {
    follow = false;
}

void GhostHipsController::EndTrickHandled() {
    engine::Debug::Log("ScrubFinished");
    follow = true;
}

}  // namespace mx
