#pragma once
// A ghost rider's animation driver: it plays the replayed tricks on the ghost's animator (a held trick
// stays the frame's trick while its recorded hold lasts), wobbles a held trick, sets the record's trick
// variants and the scrub/whip switch. `Fix` puts the ghost into its trick-hold mode (the held-trick
// animation event); `TrickComplete` tells every handler under the ghost's root that its trick ended.
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/SharedEventsHandler.h"
#include "src/riding/abilities/IKLeanController.h"

namespace mx {

class GhostAnimationController : public SharedEventsHandler {
public:
    GhostAnimationController() = default;
    GhostAnimationController(const GhostAnimationController&) = default;

    static constexpr int Trick360 = 64;
    static constexpr int StartLineLayer = 2;

    // A replayed trick: seen as the frame's trick until its hold has run out (at least one frame).
    struct PendingTrick {
        int Trick = 0;
        float HoldedTime = 0.0f;
    };

    void Fix() { IsTrickFixed = true; }
    void TrickComplete();
    void SetPendingTrick(int trick, float holdedTime) { _currentTrickeEvent = PendingTrick{trick, holdedTime}; }
    void SetCurerntTricksBlends(int scrub, int whip, int turn360);
    void SwitchWhipScrub(float value);
    void SetRandomStartAnimation();

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartTrickHandled() override;
    void EndTrickHandled() override;

    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Transform> BodyTransform;
    engine::Vector3 prevBodyPosition{0.0f};
    engine::Vector2 delta{0.0f};
    bool IsTrickFixed = false;  // the ghost holds its trick
    int LastTrick = -1;
    int iTrick = -1;
    bool InTrick = false;
    float _currentTrickSpeed = 1.0f;
    std::optional<PendingTrick> _currentTrickeEvent;
    // The start-line stance: blend rates per second and the blended values.
    float StartLineLayerTransitionSmooth = 10.0f;
    float StartLineLegsSmooth = 10.0f;
    float StartLineLeanSmooth = 10.0f;
    float targetLayerWeight = 0.0f, currentLayerWeight = 0.0f;
    float targetLeanCoef = 0.0f, currentLeanCoef = 0.0f;
    float targetLegsCoef = 0.0f, currentLegsCoef = 0.0f;
    engine::Ref<mx::IKLeanController> LeanController;

private:
    void StartTrick(int trick);
    void StartLineStance(float dt);

    bool _unanimatedTrick = false;  // a trick started with no animator to play and end it
};

}  // namespace mx
