/*
 * Drives the ghost's animator from one pending trick and from how far the body moved this frame.
 * Update counts the hold down, starts the trick, sets its speed and, outside a trick, blends the
 * start-line stance. InTrick is not set where a trick is started: StartTrick and TrickComplete
 * broadcast, and the two handlers set and clear the flag when the notification comes back.
 */
#include "src/riding/abilities/GhostAnimationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace mx {

void GhostAnimationController::Awake() {
    if (!Animator) Animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void GhostAnimationController::Start() {
    SetRandomStartAnimation();
    // Without this the first delta would be the distance from the origin, and a ghost placed at x
    // = 50 would count as riding in its first frame.
    if (engine::Transform* body = BodyTransform.Get()) prevBodyPosition = body->position();
}

void GhostAnimationController::SetRandomStartAnimation() {
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetFloat("RandomStartAnimation", static_cast<float>(engine::Random::Range(0, 5)));
    }
}

void GhostAnimationController::SetCurerntTricksBlends(int scrub, int whip, int turn360) {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr) return;
    animator->SetFloat("CurrentScrub", static_cast<float>(scrub));
    animator->SetFloat("CurrentWhip", static_cast<float>(whip));
    animator->SetFloat("Current360", static_cast<float>(turn360));
}

void GhostAnimationController::SwitchWhipScrub(float value) {
    if (engine::Animator* animator = Animator.Get()) animator->SetFloat("ScrubOrWhip", value);
}

void GhostAnimationController::Update() {
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* body = BodyTransform.Get()) {
        const engine::Vector3 at = body->position();
        delta = {at.x - prevBodyPosition.x, at.y - prevBodyPosition.y};
        prevBodyPosition = at;
    }

    iTrick = -1;
    if (_currentTrickeEvent) {
        // The hold is reduced first, but the trick is read before the reset, so even a hold of 0
        // gives one frame. A hold of 0.05 at 0.02 a frame lasts three frames: 0.03, 0.01, -0.01.
        _currentTrickeEvent->HoldedTime -= dt;
        iTrick = _currentTrickeEvent->Trick;
        if (_currentTrickeEvent->HoldedTime <= 0.0f) _currentTrickeEvent.reset();
    }
    if (!IsTrickFixed && InTrick) {
        // Once the hold is over, the speed closes a fifth of its gap to 1 each frame, which also
        // takes it out of the wobble. A held 360 instead climbs by the frame time, from 0.6 to 1
        // in about 0.4 seconds.
        if (iTrick == -1 && LastTrick != Trick360) {
            _currentTrickSpeed += (1.0f - _currentTrickSpeed) * 0.2f;
        } else if (iTrick == Trick360) {
            _currentTrickSpeed = std::min(1.0f, _currentTrickSpeed + dt);
        }
    }
    // Called in every frame of the hold; StartTrick ignores the calls made while InTrick is set.
    if (iTrick >= 0) StartTrick(iTrick);
    // Without an animator nothing plays the trick, so nothing would end it: it ends with its hold, or
    // the ghost would stay in its first trick for the rest of the run.
    if (_unanimatedTrick && !_currentTrickeEvent) {
        _unanimatedTrick = false;
        TrickComplete();
    }

    engine::Animator* animator = Animator.Get();
    // The hold mode lasts only while the pending trick is the one last started; the first frame
    // without it clears IsTrickFixed. Meanwhile the speed swings between -0.2 and 0.2, one swing
    // in about 1.26 seconds.
    if (IsTrickFixed && iTrick >= 0 && iTrick == LastTrick) {
        _currentTrickSpeed = std::sin(engine::Time::time() * 5.0f) / 5.0f;
        if (animator != nullptr) animator->SetFloat("TrickSpeed", _currentTrickSpeed);
    } else {
        IsTrickFixed = false;
    }
    if (!InTrick) StartLineStance(dt);
    if (animator != nullptr) animator->SetFloat("TrickSpeed", _currentTrickSpeed);
}

// A ghost standing or creeping (under 0.05 a frame) takes the start-line stance; once it rides, the
// legs come up first and the stance layer follows.
void GhostAnimationController::StartLineStance(float dt) {
    mx::IKLeanController* lean = LeanController.Get();
    const LeanStates state = lean != nullptr ? lean->CurrentState : LeanStates::Idle;
    targetLeanCoef = state == LeanStates::Idle ? 0.0f : state == LeanStates::Forward ? 1.0f : -1.0f;
    const auto blend = [dt](float& current, float target, float rate) {
        // The cap at 1 keeps a long frame from overshooting: at rate 10, a frame of 0.02 closes a
        // fifth of the gap and one of 0.1 or longer closes all of it.
        current += (target - current) * std::min(1.0f, rate * dt);
    };
    blend(currentLayerWeight, targetLayerWeight, StartLineLayerTransitionSmooth);
    blend(currentLegsCoef, targetLegsCoef, StartLineLegsSmooth);
    blend(currentLeanCoef, targetLeanCoef, StartLineLeanSmooth);
    const bool standing = delta.x < 0.05f;
    if (standing) {
        targetLayerWeight = 1.0f;
        // The legs go down only when the layer is nearly in. From 0, at rate 10 and 0.02 a frame,
        // the weight passes 0.95 after 14 frames.
        if (currentLayerWeight >= 0.95f) targetLegsCoef = 1.0f;
    } else {
        targetLegsCoef = 0.0f;
        if (currentLegsCoef <= 0.05f) targetLayerWeight = 0.0f;
    }
    if (lean != nullptr) {
        lean->IdleStand = standing;
        lean->IdleStandLegPosFactor = currentLegsCoef;
    }
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetLayerWeight(StartLineLayer, currentLayerWeight);
        animator->SetFloat("IdleStandLean", currentLeanCoef);
    }
}

void GhostAnimationController::StartTrick(int trick) {
    if (InTrick) return;
    _currentTrickSpeed = trick == Trick360 ? 0.6f : 1.0f;
    LastTrick = trick;
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetFloat("Trick", static_cast<float>(trick));
        animator->SetTrigger("DoTrick");
    } else {
        _unanimatedTrick = true;
    }
    Broadcast(gameObject(), Notification::StartTrick);
}

void GhostAnimationController::StartTrickHandled() {
    InTrick = true;
    // Only the animator's weight is dropped; currentLayerWeight keeps its value, so the stance
    // resumes from there after the trick.
    if (engine::Animator* animator = Animator.Get()) animator->SetLayerWeight(StartLineLayer, 0.0f);
}

void GhostAnimationController::EndTrickHandled() {
    InTrick = false;
    engine::Debug::Log("Ended");
    // A trigger still pending here would start the trick again.
    if (engine::Animator* animator = Animator.Get()) animator->ResetTrigger("DoTrick");
}

void GhostAnimationController::TrickComplete() {
    Broadcast(gameObject(), Notification::EndTrick);
}

}  // namespace mx
