/*
 * Declares the component through which scripts steer an object's animation and read its state
 * back. The controller is shared constant data, while playback_ holds what differs per animator,
 * so several animators can run the same controller. Parameter calls by name hash the name and go
 * on to private overloads that take both id and name, the name serving for the warning text.
 * Behaviours, event listeners, the bone map and IK goals are kept beside the playback and used
 * during Update. A controller has to be set first, since without one there is no playback to act
 * on.
 */
#pragma once
// Plays an AnimatorController on its object: parameters by name or id, layers,
// Play / CrossFade, state info, state behaviours, animation events (sent by name to
// the scripts on the object), bone curves, and the IK pass (OnAnimatorIK on the
// object's scripts for layers with IK pass; the goals set there are solved on the
// mapped bones). Updated after the scripts' Update.
#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// AnimationSystem passes the unscaled frame time for UnscaledTime and the scaled one for the other
// two.
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// Listener is a private base, so outside code can neither use an Animator as a listener nor call
// the callbacks on it. Update hands the object to the playback itself.
class Animator : public Behaviour, private AnimatorPlayback::Listener {
public:
    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    // Parameter and state ids come from this hash, so a caller can compute one once and keep it
    // instead of hashing the name at each call.
    static int StringToHash(const std::string& name) { return AnimatorController::StringToHash(name); }

    std::shared_ptr<const AnimatorController> runtimeAnimatorController() const { return controller_; }
    void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> c);
    bool isInitialized() const { return playback_ != nullptr; }

    // --- Parameters; a name or id the controller lacks logs a warning once.
    void SetFloat(const std::string& name, float v) { SetFloat(StringToHash(name), v, name); }
    // The empty name selects the private overload and makes a warning show the id instead.
    void SetFloat(int id, float v) { SetFloat(id, v, {}); }
    // Damped towards v over dampTime, as the engine does.
    void SetFloat(const std::string& name, float v, float dampTime, float deltaTime);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    void SetInteger(const std::string& name, int v) { SetInteger(StringToHash(name), v, name); }
    void SetInteger(int id, int v) { SetInteger(id, v, {}); }
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    void SetBool(const std::string& name, bool v) { SetBool(StringToHash(name), v, name); }
    void SetBool(int id, bool v) { SetBool(id, v, {}); }
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    int parameterCount() const;

    // --- Layers.
    int layerCount() const;
    int GetLayerIndex(const std::string& name) const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // --- States.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = AnimatorPlayback::kNoTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = AnimatorPlayback::kNoTime);
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = AnimatorPlayback::kNoTime, float normalizedTransitionTime = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f, float normalizedTransitionTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;
    // Seconds into the current state of the base layer.
    void set_playbackTime(float seconds);
    void Rebind();

    float speed() const { return speed_; }
    void set_speed(float s);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void set_updateMode(AnimatorUpdateMode m) { updateMode_ = m; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void set_applyRootMotion(bool v) { applyRootMotion_ = v; }
    // If false, OnDisable rebinds the playback.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void set_keepAnimatorStateOnDisable(bool v) { keepStateOnDisable_ = v; }

    // Advances by deltaTime now (the loop calls this after Update with the frame time).
    void Update(float deltaTime);

    // --- Behaviours of the states, per animator.
    template <class T>
    T* GetBehaviour() const {
        // Searches by layer, then state, then order of insertion, and gives the first match or
        // null. The animator keeps ownership, so the pointer must not be used after the controller
        // is replaced.
        for (const auto& b : behaviours_) {
            if (auto* t = dynamic_cast<T*>(b.second.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& b : behaviours_) {
            if (auto* t = dynamic_cast<T*>(b.second.get())) out.push_back(t);
        }
        return out;
    }
    // Adds a behaviour instance to a state (code-built setups and tests).
    StateMachineBehaviour* AddStateBehaviour(int layer, const std::string& stateName,
                                             std::unique_ptr<StateMachineBehaviour> b);

    // --- Animation events. Besides named methods on the object's scripts, listeners can
    // be added here by function name.
    using EventListener = std::function<void(const AnimationEvent&)>;
    void AddEventListener(const std::string& functionName, EventListener fn);
    void RemoveEventListeners(const std::string& functionName);
    Event<const AnimationEvent&> onAnimationEvent;  // every event, before delivery

    // --- IK (valid inside OnAnimatorIK).
    void SetBoneTransform(HumanBodyBones bone, Transform* t);
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetIKPosition(AvatarIKGoal goal, const Vector3& p);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& q);
    void SetIKPositionWeight(AvatarIKGoal goal, float w);
    void SetIKRotationWeight(AvatarIKGoal goal, float w);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& p);
    void SetIKHintPositionWeight(AvatarIKHint hint, float w);
    Vector3 GetIKHintPosition(AvatarIKHint hint) const;
    float GetIKHintPositionWeight(AvatarIKHint hint) const;
    void SetLookAtPosition(const Vector3& p);
    // By default only the head takes part, as body and eyes have weight 0. The call overwrites all
    // five values, so passing just a weight puts the others back to their defaults.
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Both weights start at 0, and a goal in that condition is skipped by SolveIKGoals. Setting a
    // position or rotation therefore shows no effect until its weight is raised.
    struct IKGoalState {
        Vector3 position{0.0f};
        Quaternion rotation{1, 0, 0, 0};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    // At weight 0 the hint is not handed to the limb solver, so a position alone does nothing.
    struct HintState {
        Vector3 position{0.0f};
        float weight = 0.0f;
    };
    struct LookAtState {
        Vector3 position{0.0f};
        float weight = 0.0f, body = 0.0f, head = 1.0f, eyes = 0.0f, clamp = 0.5f;
    };

    void SetFloat(int id, float v, const std::string& name);
    float GetFloat(int id, const std::string& name) const;
    void SetInteger(int id, int v, const std::string& name);
    int GetInteger(int id, const std::string& name) const;
    void SetBool(int id, bool v, const std::string& name);
    bool GetBool(int id, const std::string& name) const;
    void SetTrigger(int id, const std::string& name);
    void ResetTrigger(int id, const std::string& name);
    void WarnParameter(int id, const std::string& name) const;
    void MakeBehaviours();
    void ApplyPose();
    void RunIKPass();
    void SolveIKGoals();

    void OnStateEnter(int layer, int state, const AnimatorStateInfo& info) override;
    void OnStateUpdate(int layer, int state, const AnimatorStateInfo& info) override;
    void OnStateExit(int layer, int state, const AnimatorStateInfo& info) override;
    void OnAnimationEvent(const AnimationEvent& e, const AnimatorStateInfo& info) override;

    std::shared_ptr<const AnimatorController> controller_;
    // Set exactly when controller_ is, as the two change together in set_runtimeAnimatorController
    // and the copy constructor. Methods rely on this when they test just one of them, so keep both
    // in step.
    std::unique_ptr<AnimatorPlayback> playback_;
    // (layer, state) -> behaviour instances
    std::multimap<std::pair<int, int>, std::unique_ptr<StateMachineBehaviour>> behaviours_;
    // Listeners by function name, called in the order they were added.
    std::map<std::string, std::vector<EventListener>> eventListeners_;
    // Held as Ref and resolved at each lookup, so no raw bone pointer is kept between frames.
    std::map<HumanBodyBones, Ref<Transform>> bones_;
    // Indexed by the enum value of the goal, so values must stay within 0 to 3; the same holds for
    // hints_ and AvatarIKHint.
    std::array<IKGoalState, 4> goals_{};
    std::array<HintState, 4> hints_{};
    LookAtState lookAt_;
    // Names or ids already reported. Mutable because the const getters add to it; emptied when the
    // controller is set.
    mutable std::set<std::string> warned_;
    // Function names already reported as having no receiver. Setting a controller does not empty
    // it, so each name is logged at most once per animator.
    std::set<std::string> noReceiverWarned_;
    // Multiplies the time step in Update; set_speed keeps it finite.
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool applyRootMotion_ = false;
    bool keepStateOnDisable_ = false;
    bool inIKPass_ = false;
};

}  // namespace engine
