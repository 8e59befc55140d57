#pragma once
// Evaluation of an AnimatorController for one animated object: parameter values,
// the current and next state of every layer, transitions, event timing and pose
// sampling. Knows nothing of game objects; the Animator component drives it and
// turns its callbacks into behaviour and event calls.
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/BoneCurve.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AnimatorPlayback {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnStateEnter(int layer, int state, const AnimatorStateInfo& info) = 0;
        virtual void OnStateUpdate(int layer, int state, const AnimatorStateInfo& info) = 0;
        virtual void OnStateExit(int layer, int state, const AnimatorStateInfo& info) = 0;
        virtual void OnAnimationEvent(const AnimationEvent& e, const AnimatorStateInfo& info) = 0;
    };

    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters. Set*/Get* return false when the parameter is missing or of another type.
    int FindParameter(int hash) const;
    bool SetFloat(int hash, float v);
    bool SetInteger(int hash, int v);
    bool SetBool(int hash, bool v);
    bool SetTrigger(int hash);
    bool ResetTrigger(int hash);
    std::optional<float> GetFloat(int hash) const;
    std::optional<int> GetInteger(int hash) const;
    std::optional<bool> GetBool(int hash) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(const std::string& name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float w);

    // Requests applied at the start of the next Update, as the engine does.
    // layer -1: the first layer holding the state. Returns false for an unknown state.
    bool Play(int stateHash, int layer, float normalizedTime);
    bool CrossFade(int stateHash, float duration, bool fixedDuration, int layer, float offset, float transitionTime);

    void Update(float deltaTime, Listener* listener);
    // Back to the default states with parameters at their defaults (no callbacks).
    void Rebind();

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Seconds into the current state of a layer.
    void SetCurrentStateTime(int layer, float seconds);

    // Blended bone pose of all layers by path, for the component to apply.
    void EvaluatePose(std::map<std::string, BonePoseSample>& out) const;

private:
    struct ParamValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct StatePlay {
        int state = -1;
        float normalizedTime = 0.0f;
        float eventCursor = 0.0f;  // clip seconds already handed out
        bool eventInclusive = true;
    };
    struct Pending {
        int state = -1;
        bool crossFade = false;
        float normalizedTime = kNoTime;
        float duration = 0.0f;
        bool fixedDuration = true;
        float transitionTime = 0.0f;
    };
    struct LayerRun {
        float weight = 1.0f;
        bool entered = false;
        StatePlay current;
        std::optional<StatePlay> next;
        float transitionDuration = 0.0f;
        float transitionElapsed = 0.0f;
        std::optional<Pending> pending;
    };

    // A state's name hashes, as its info reports them every frame.
    struct StateHashes {
        bool known = false;
        std::string name, tag, layer;
        int shortName = 0, fullPath = 0, tagHash = 0;
    };

    const AnimatorState* StateAt(int layer, int state) const;
    const StateHashes& HashesOf(int layer, const AnimatorState& s) const;
    // A parameter the controller's tables name (conditions, speed and blend parameters), -1 when missing.
    int ParameterNamed(const std::string& name) const;
    std::optional<float> FloatNamed(const std::string& name) const;
    float StateLength(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    AnimatorStateInfo MakeInfo(int layer, const StatePlay& p) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    bool ExitTimeReached(const AnimatorStateTransition& t, int layer, float prevNt, float nt) const;
    int ResolveDestination(int layer, const AnimatorStateTransition& t) const;
    void Advance(int layer, StatePlay& p, float dt, Listener* l);
    void FireEvents(int layer, StatePlay& p, float fromT, float toT, Listener* l);
    void StartTransition(int layer, int dest, float offsetNt, float durationSeconds, float startFraction, Listener* l);
    void FinishTransition(int layer, Listener* l);
    void ApplyPending(int layer, Listener* l);
    bool ResolveLayerForState(int stateHash, int& layer, int& state) const;
    void SampleState(int layer, const StatePlay& p, std::map<std::string, BonePoseSample>& out) const;
    // The clip that times the state and sends its events: the motion, or a blend tree's dominant child.
    const AnimationClip* TimingClip(int layer, int state) const;
    float BlendValue(const BlendTree1D& tree) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParamValue> params_;
    std::vector<LayerRun> layers_;
    // Names resolved once, checked against the name at each use in case the tables changed: transitions are
    // tried and state infos made every frame.
    mutable std::unordered_map<const AnimatorStateTransition*, int> destinations_;
    mutable std::unordered_map<const AnimatorState*, StateHashes> stateHashes_;
    mutable std::unordered_map<const std::string*, int> parametersByName_;
};

}  // namespace engine
