/*
 * Turns the rider's trick button into animator parameters, core flags and events. Each frame
 * Update reads the request, checks the hold pose, eases the standing pose unless a trick is
 * running, and then writes the slider and trick speed. A request made in the air goes from
 * GetInput through the lean's coroutine to OnReverted and DoTrick, with AwaitRevertToIdle blocking
 * a second request meanwhile. IsTrick on the core and InTrick here both have to be clear before a
 * trick can start.
 */
#include "src/riding/animation/AnimationMXController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/frame/PrefsHelper.h"
#include "src/riding/CoreMX.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LeanOld.h"
#include "src/riding/animation/ITrickTier.h"
#include "src/riding/animation/LimbexFabric.h"
#include "src/riding/animation/RiderAnimatorAsset.h"

namespace mx {

namespace {

using engine::Mathf;

// The animator's parameter ids, worked out once for the program.
const int kRandomStartAnimation = engine::Animator::StringToHash("RandomStartAnimation");
const int kRandomFinishAnimation = engine::Animator::StringToHash("RandomFinishAnimation");
const int kToFinishRandom = engine::Animator::StringToHash("ToFinishRandom");
const int kTrick = engine::Animator::StringToHash("Trick");
const int kDoTrick = engine::Animator::StringToHash("DoTrick");
const int kTrickSpeed = engine::Animator::StringToHash("TrickSpeed");
const int kIdleStandLean = engine::Animator::StringToHash("IdleStandLean");
const int kScrubSlider = engine::Animator::StringToHash("ScrubSlider");
const int kCurrentScrub = engine::Animator::StringToHash("CurrentScrub");
const int kCurrentWhip = engine::Animator::StringToHash("CurrentWhip");
const int kCurrent360 = engine::Animator::StringToHash("Current360");

// One tier source is shared by all controllers; the static inside the function is built on first
// use, so set_Tiers can be called at any time.
std::shared_ptr<ITrickTier>& TierSource() {
    static std::shared_ptr<ITrickTier> tiers;
    return tiers;
}

}  // namespace

void AnimationMXController::set_Tiers(std::shared_ptr<ITrickTier> tiers) {
    TierSource() = std::move(tiers);
}

ITrickTier* AnimationMXController::Tiers() {
    return TierSource().get();
}

// Slot 3 at tier 2 gives 3 + 2 * 8 = 19; at tier 0 the slot is the index itself.
int AnimationMXController::GetTrickIndexByTier(int slot) const {
    const ITrickTier* tiers = Tiers();
    return slot + (tiers != nullptr ? tiers->CurrentTier() : 0) * TricksPerTier;
}

// True just while the button that leads to the running pose is held: a released button (-1) or a
// tier that gives another index makes it false, even before CheckFix clears isFix.
bool AnimationMXController::IsFix() const {
    return isFix && iTrick >= 0 && GetTrickIndexByTier(iTrick) == LastTrick;
}

int AnimationMXController::GetCurrentTrickIndex() const {
    const engine::Animator* animator = Animator.Get();
    if (animator == nullptr || !animator->isInitialized()) return -1;
    return static_cast<int>(animator->GetFloat(kTrick));
}

void AnimationMXController::Awake() {
    if (!Core) Core = GetComponent<CoreMX>();
    if (!Animator) Animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // Lean is resolved before IKLeanController, which is taken from it when not set.
    if (!Lean) Lean = gameObject()->GetComponentInParent<LeanOld>(true);
    if (!IKLeanController) {
        if (const LeanOld* lean = Lean.Get()) IKLeanController = lean->IkLeanController;
    }
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr) return;
    // A missing controller is loaded before the isInitialized test, since the parameters set below
    // belong to the controller.
    if (!animator->runtimeAnimatorController() && !ControllerAsset.empty()) {
        if (auto controller = RiderAnimatorAsset::Load(ControllerAsset))
            animator->set_runtimeAnimatorController(std::move(controller));
    }
    if (!animator->isInitialized()) return;
    animator->SetFloat(kCurrentScrub, static_cast<float>(PrefsHelper::GetInt("CurrentScrub", 0)));
    animator->SetFloat(kCurrentWhip, static_cast<float>(PrefsHelper::GetInt("CurrentWhip", 0)));
    animator->SetFloat(kCurrent360, static_cast<float>(PrefsHelper::GetInt("Current360", 0)));
}

void AnimationMXController::Start() {
    SetRandomStartAnimation();
}

void AnimationMXController::Update() {
    CoreMX* core = Core.Get();
    if (core == nullptr) return;
    // GetInput goes first because CheckFix compares the iTrick it has just read.
    GetInput();
    CheckFix();
    if (!InTrick) IdleStanding();
    if (engine::Animator* animator = Animator.Get(); animator != nullptr && animator->isInitialized()) {
        animator->SetFloat(kScrubSlider, UIGameInputHandler::Scrub());
        animator->SetFloat(kTrickSpeed, _currentTrickSpeed);
    }
}

void AnimationMXController::GetInput() {
    CoreMX* core = Core.Get();
    const float dt = engine::Time::deltaTime();
    iTrick = UIGameInputHandler::TrickButtonPressed();
    // A slot or the 360 compared with the trick number as it is: a held trick of tier 0, or the 360.
    // No request is never a hold, even before the first trick.
    if (iTrick >= 0 && iTrick == LastTrick) LatestTrickHolded.Invoke(dt);
    // While a hold pose is on, CheckFix owns the speed, so it is left alone here. After release
    // the speed closes a fifth of its gap to 1 each frame: 0, 0.2, 0.36. A held 360 starts at 0.6
    // in DoTrick and gains 1 per second, so it reaches full speed after 0.4 s.
    if (!isFix && core->IsTrick) {
        if (iTrick == -1) {
            if (LastTrick == Trick360) return;  // a released 360 keeps spinning at its speed
            _currentTrickSpeed = Mathf::Lerp(_currentTrickSpeed, 1.0f, 0.2f);
        } else if (iTrick == Trick360) {
            _currentTrickSpeed = Mathf::Clamp01(_currentTrickSpeed + dt);
        }
    }
    if (iTrick < 0 || AwaitRevertToIdle || !core->IsInAir()) return;
    AwaitRevertToIdle = true;
    // iTrick is overwritten every frame, so the requested slot is kept here until the hips are
    // back.
    cached_trick = iTrick;
    LeanOld* lean = Lean.Get();
    // With no lean there is nothing to wait for, and the trick starts in the same frame.
    if (lean == nullptr) {
        OnReverted();
        return;
    }
    // The coroutine may finish after this controller is gone, so the callback goes through a Ref
    // and does nothing when it no longer resolves.
    const engine::Ref<AnimationMXController> self(this);
    StartCoroutine(lean->RevertToIdlePoseBeforeTrick([self] {
        if (AnimationMXController* me = self.Get()) me->OnReverted();
    }));
}

void AnimationMXController::OnReverted() {
    // The tier as it is now: the player may have changed it while the hips moved.
    const int trick = cached_trick == Trick360 ? Trick360 : GetTrickIndexByTier(cached_trick);
    // DoTrick may refuse the trick; the wait flag is cleared either way, so a later press can try
    // again.
    DoTrick(trick);
    AwaitRevertToIdle = false;
    cached_trick = 0;
}

void AnimationMXController::CheckFix() {
    if (!isFix) return;
    if (iTrick >= 0 && GetTrickIndexByTier(iTrick) == LastTrick) {
        // The held pose wobbles between -0.2 and 0.2 of its normal speed.
        _currentTrickSpeed = std::sin(5.0f * engine::Time::time()) / 5.0f;
        OnTrickFixHolded.Invoke(LastTrick);
    } else {
        // From the next frame on GetInput handles the speed again and eases it from the wobble
        // back to 1.
        isFix = false;
    }
}

void AnimationMXController::IdleStanding() {
    CoreMX* core = Core.Get();
    ::mx::IKLeanController* ik = IKLeanController.Get();
    const LeanOld* lean = Lean.Get();
    const float dt = engine::Time::deltaTime();
    TargetIdleStandLeanCoef = lean != nullptr ? lean->ForStartLineCoef : 0.0f;
    // The current values move toward the targets set in the previous frame, and the targets are
    // chosen afterwards. With a smoothing of 10 and frames of 0.02 s each step covers a fifth of
    // the gap, so a layer rising from 0 passes 0.95 after 14 steps, and then the feet get their
    // target.
    currentIdleStandLayerWeight =
        Mathf::Lerp(currentIdleStandLayerWeight, targetIdleStandLayerWeight, IdleStandLayerTransitionSmooth * dt);
    currentIdleStandLegsCoef = Mathf::Lerp(currentIdleStandLegsCoef, targetIdleStandLegsCoef, StartLineLegsSmooth * dt);
    currentIdleStandLeanCoef = Mathf::Lerp(currentIdleStandLeanCoef, TargetIdleStandLeanCoef, IdleStandLeanSmooth * dt);
    if (!core->IsStanding() || core->IsCrash()) {
        // Riding off: the feet leave the standing pose first, then the layer fades.
        targetIdleStandLegsCoef = 0.0f;
        if (ik != nullptr) ik->IdleStand = false;
        if (currentIdleStandLegsCoef <= 0.05f) targetIdleStandLayerWeight = 0.0f;
    } else {
        // Coming to rest: the layer first, then the feet.
        targetIdleStandLayerWeight = 1.0f;
        if (ik != nullptr) ik->IdleStand = true;
        if (currentIdleStandLayerWeight >= 0.95f) targetIdleStandLegsCoef = 1.0f;
    }
    if (ik != nullptr) ik->IdleStandLegPosFactor = currentIdleStandLegsCoef;
    if (engine::Animator* animator = Animator.Get(); animator != nullptr && animator->isInitialized()) {
        animator->SetLayerWeight(IdleStandLayer, currentIdleStandLayerWeight);
        animator->SetFloat(kIdleStandLean, currentIdleStandLeanCoef);
    }
}

void AnimationMXController::DoTrick(int index) {
    CoreMX* core = Core.Get();
    // IsTrick covers the vehicle and is cleared by TrickComplete; InTrick follows the start and
    // end handlers. Testing both keeps a new trick from starting between the two.
    if (core == nullptr || core->IsTrick || InTrick) return;
    // An unlinked CheckTrick allows every trick; a linked one can veto it before any state has
    // changed.
    if (core->CheckTrick && !core->CheckTrick(index)) return;
    _currentTrickSpeed = index == Trick360 ? 0.6f : 1.0f;
    DoTrickEvent.Invoke(index);
    // The tier is already part of index at this point, so resetting it affects later requests and
    // not this trick.
    if (ITrickTier* tiers = Tiers()) tiers->ResetTier();
    LastTrick = index;
    if (engine::Animator* animator = Animator.Get(); animator != nullptr && animator->isInitialized()) {
        // The number is set before the trigger, so the transition finds the right trick.
        animator->SetFloat(kTrick, static_cast<float>(index));
        animator->SetTrigger(kDoTrick);
    }
    // Both flags are set before the broadcast and OnStartTrick, so receivers already see the trick
    // as running.
    core->IsTrick = true;
    _ownTrick = true;
    SharedEventsHandler::Broadcast(gameObject(), Notification::StartTrick);
    // Stays -1 when no getter is linked. Trick 19 is looked up as (19, 4), the 360 as (0, 7).
    int catalogueIndex = -1;
    if (core->GetTrickIndexByCategory) {
        catalogueIndex = index == Trick360 ? core->GetTrickIndexByCategory(0, Rotate360Category)
                                           : core->GetTrickIndexByCategory(index, AnimationCategory);
    }
    core->OnStartTrick.Invoke(catalogueIndex);
}

void AnimationMXController::TrickComplete() {
    // Cleared before the broadcast, so a receiver of EndTrick finds the core free.
    if (CoreMX* core = Core.Get()) core->IsTrick = false;
    SharedEventsHandler::Broadcast(gameObject(), Notification::EndTrick);
}

void AnimationMXController::StartTrickHandled() {
    InTrick = true;
    if (::mx::IKLeanController* ik = IKLeanController.Get()) ik->IdleStand = false;
    // Update skips IdleStanding during a trick, so the standing layer eases in again from 0 once
    // it is over.
    currentIdleStandLayerWeight = 0.0f;
}

void AnimationMXController::EndTrickHandled() {
    if (_ownTrick) CompleteTrickEvent.Invoke(LastTrick);
    _ownTrick = false;
    InTrick = false;
}

void AnimationMXController::SetRandomStartAnimation() {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr || !animator->isInitialized()) return;
    animator->SetFloat(kRandomStartAnimation, static_cast<float>(engine::Random::Range(0, 8)));
}

void AnimationMXController::PrepareTransitionToFinishAnimation(bool isWin) {
    if (engine::Animator* animator = Animator.Get(); animator != nullptr && animator->isInitialized()) {
        const int pose = isWin ? engine::Random::Range(0, 3) : engine::Random::Range(3, 5);
        // The pose number precedes the trigger, as in DoTrick. The hand IK below is switched off
        // even when there is no animator.
        animator->SetFloat(kRandomFinishAnimation, static_cast<float>(pose));
        animator->SetTrigger(kToFinishRandom);
    }
    _finishAnimation = true;
    if (LimbexFabric* left = LeftHandIk.Get()) left->set_enabled(false);
    if (LimbexFabric* right = RightHandIk.Get()) right->set_enabled(false);
}

}  // namespace mx
