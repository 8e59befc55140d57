#pragma once
// The rider's animation driver on the player vehicle, and the point where a trick starts and ends for
// the whole vehicle. A trick request in the air first brings the hips to the middle, then starts the
// trick's animator state ("Trick" = index, "DoTrick"); leaving that state ends the trick. While the
// same button stays pressed a reached hold pose ("Fix") wobbles in place and reports itself held
// every frame. At rest the idle-standing layer comes in first and the feet follow; riding off, the
// feet go first and then the layer. It also plays the random start and finish poses.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "src/frame/HelperEvents.h"
#include "src/riding/RiderAnimation.h"

namespace engine {
class Animator;
}

namespace mx {

class CoreMX;
class IKLeanController;
class ITrickTier;
class LeanOld;
class LimbexFabric;

class AnimationMXController : public RiderAnimation {
public:
    static constexpr int Trick360 = 64;          // the riding input's 360 request and its trick number
    static constexpr int TricksPerTier = 8;      // the trick keys of one tier
    static constexpr int AnimationCategory = 4;  // the catalogue's animated tricks
    static constexpr int Rotate360Category = 7;
    static constexpr int IdleStandLayer = 2;

    AnimationMXController() = default;
    AnimationMXController(const AnimationMXController&) = default;

    // Where the current tier comes from; without one every request is of tier 0.
    static void set_Tiers(std::shared_ptr<ITrickTier> tiers);
    static ITrickTier* Tiers();

    void DoTrick(int index);
    void TrickComplete();
    void Fix() { isFix = true; }
    bool IsFix() const;
    int GetTrickIndexByTier(int slot) const;
    int GetCurrentTrickIndex() const override;
    int GetLastTrick() const { return GetCurrentTrickIndex(); }
    void SetRandomStartAnimation();
    void PrepareTransitionToFinishAnimation(bool isWin);

    void StartTrickHandled() override;
    void EndTrickHandled() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Ref<CoreMX> Core;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<LeanOld> Lean;
    engine::Ref<::mx::IKLeanController> IKLeanController;
    engine::Ref<LimbexFabric> LeftHandIk;
    engine::Ref<LimbexFabric> RightHandIk;
    // The resources asset of the animator controller, given to the animator when it has none.
    std::string ControllerAsset;

    bool isFix = false;
    int LastTrick = -1;  // no trick yet: a held key is not a held trick before one started
    int iTrick = -1;
    int cached_trick = 0;
    bool InTrick = false;
    bool AwaitRevertToIdle = false;
    float _currentTrickSpeed = 1.0f;
    bool _finishAnimation = false;
    float IdleStandLayerTransitionSmooth = 10.0f;
    float StartLineLegsSmooth = 10.0f;
    float IdleStandLeanSmooth = 10.0f;
    float targetIdleStandLayerWeight = 0.0f;
    float currentIdleStandLayerWeight = 0.0f;
    float TargetIdleStandLeanCoef = 0.0f;
    float currentIdleStandLeanCoef = 0.0f;
    float targetIdleStandLegsCoef = 0.0f;
    float currentIdleStandLegsCoef = 0.0f;

    Helper::IntVantraEvent DoTrickEvent;         // a trick started, with its number
    Helper::IntVantraEvent CompleteTrickEvent;   // the trick this driver started ended, with its number
    Helper::FloatVantraEvent LatestTrickHolded;  // each frame the request is the last trick, with the frame time

private:
    void GetInput();
    void CheckFix();
    void IdleStanding();
    void OnReverted();

    // Set by DoTrick, cleared at the trick's end: a scrub also brackets itself with the start and end
    // notifications, and its end must not report the last animated trick as completed again.
    bool _ownTrick = false;
};

}  // namespace mx
