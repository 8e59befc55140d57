/*
 * Drives the bones of one object from a controller by forwarding to an AnimatorPlayback and acting
 * on its results. Update advances the playback, which reports state changes and events through the
 * listener methods here, then writes the sampled pose to the transforms, then runs the IK pass.
 * That order matters: IK starts from the bone positions the pose has just set. The parameter,
 * layer and state methods accept a missing controller and answer with a warning, a default value
 * or no action. Standard exceptions from scripts, listeners and state behaviours are caught and
 * logged, so the animator carries on.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/LookAtIKSolver.h"
#include "engine/animation/TwoBoneIKSolver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

#include <any>
#include <cmath>

namespace engine {

Animator::Animator() = default;

// The copy shares the controller but gets its own playback and behaviour instances, so it does not
// take over the running state or parameter values. IK goals, event listeners and behaviours added
// by AddStateBehaviour are not carried over either.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      bones_(other.bones_),
      speed_(other.speed_),
      updateMode_(other.updateMode_),
      applyRootMotion_(other.applyRootMotion_),
      keepStateOnDisable_(other.keepStateOnDisable_) {
    if (controller_) {
        playback_ = std::make_unique<AnimatorPlayback>(controller_);
        MakeBehaviours();
    }
}

Animator::~Animator() = default;

void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    // Behaviours are keyed by state indices of the old controller, so they must go before new ones
    // are made. This also destroys instances added by AddStateBehaviour, and pointers to them
    // become invalid. Clearing warned_ lets missing parameters be reported again for the new
    // controller.
    behaviours_.clear();
    warned_.clear();
    playback_ = controller_ ? std::make_unique<AnimatorPlayback>(controller_) : nullptr;
    MakeBehaviours();
}

void Animator::MakeBehaviours() {
    if (!controller_) return;
    const auto& layers = controller_->layers();
    for (size_t li = 0; li < layers.size(); ++li) {
        for (size_t si = 0; si < layers[li].states.size(); ++si) {
            for (const auto& type : layers[li].states[si].behaviours) {
                // A type for which Create gives nothing is skipped. A state may list several
                // types, hence the multimap.
                if (auto b = StateMachineBehaviour::Create(type)) {
                    behaviours_.emplace(std::make_pair(static_cast<int>(li), static_cast<int>(si)), std::move(b));
                }
            }
        }
    }
}

// The returned pointer is still owned by the animator and is valid until the controller is
// replaced or the animator destroyed. A null behaviour or a layer out of range gives null without
// a log, an unknown state name gives null with an error.
StateMachineBehaviour* Animator::AddStateBehaviour(int layer, const std::string& stateName,
                                                   std::unique_ptr<StateMachineBehaviour> b) {
    if (!controller_ || !b || layer < 0 || layer >= static_cast<int>(controller_->layers().size())) return nullptr;
    const int state = controller_->layers()[layer].FindState(stateName);
    if (state < 0) {
        Debug::LogError("Animator.AddStateBehaviour: no state '" + stateName + "'");
        return nullptr;
    }
    StateMachineBehaviour* raw = b.get();
    behaviours_.emplace(std::make_pair(layer, state), std::move(b));
    return raw;
}

// Logs once per key, as insert tells whether the key was new. The key is the name, or the id as
// text if the name is empty, so a missing parameter asked for in both ways can warn twice.
void Animator::WarnParameter(int id, const std::string& name) const {
    const std::string key = name.empty() ? std::to_string(id) : name;
    if (warned_.insert(key).second) {
        Debug::LogWarning("Animator on '" + this->name() + "': parameter '" + key +
                          "' does not exist or has another type");
    }
}

void Animator::SetFloat(int id, float v, const std::string& name) {
    if (!playback_ || !playback_->SetFloat(id, v)) WarnParameter(id, name);
}

// Covers only part of the gap per call, so it has to be called every frame to get close to v. With
// dampTime 0.1 and deltaTime 0.1, k is 1 - e^-1, about 0.63, and a value of 0 with target 10
// becomes about 6.3. The exponential makes two steps of 0.05 land where one of 0.1 does. A
// dampTime that is zero, negative or not finite, or a deltaTime that is not finite, sets v at
// once.
void Animator::SetFloat(const std::string& name, float v, float dampTime, float deltaTime) {
    const float current = GetFloat(name);
    if (!std::isfinite(dampTime) || dampTime <= 0.0f || !std::isfinite(deltaTime)) {
        SetFloat(name, v);
        return;
    }
    // Critically damped step towards the target.
    const float k = 1.0f - std::exp(-deltaTime / dampTime);
    SetFloat(name, current + (v - current) * k);
}

float Animator::GetFloat(int id, const std::string& name) const {
    if (playback_) {
        if (auto v = playback_->GetFloat(id)) return *v;
    }
    WarnParameter(id, name);
    return 0.0f;
}

void Animator::SetInteger(int id, int v, const std::string& name) {
    if (!playback_ || !playback_->SetInteger(id, v)) WarnParameter(id, name);
}

int Animator::GetInteger(int id, const std::string& name) const {
    if (playback_) {
        if (auto v = playback_->GetInteger(id)) return *v;
    }
    WarnParameter(id, name);
    return 0;
}

void Animator::SetBool(int id, bool v, const std::string& name) {
    if (!playback_ || !playback_->SetBool(id, v)) WarnParameter(id, name);
}

bool Animator::GetBool(int id, const std::string& name) const {
    if (playback_) {
        if (auto v = playback_->GetBool(id)) return *v;
    }
    WarnParameter(id, name);
    return false;
}

void Animator::SetTrigger(int id, const std::string& name) {
    if (!playback_ || !playback_->SetTrigger(id)) WarnParameter(id, name);
}

void Animator::ResetTrigger(int id, const std::string& name) {
    if (!playback_ || !playback_->ResetTrigger(id)) WarnParameter(id, name);
}

int Animator::parameterCount() const {
    return controller_ ? static_cast<int>(controller_->parameters().size()) : 0;
}
int Animator::layerCount() const {
    return playback_ ? playback_->layerCount() : 0;
}
int Animator::GetLayerIndex(const std::string& name) const {
    return playback_ ? playback_->GetLayerIndex(name) : -1;
}

std::string Animator::GetLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size())) return {};
    return controller_->layers()[layer].name;
}

float Animator::GetLayerWeight(int layer) const {
    return playback_ ? playback_->GetLayerWeight(layer) : 0.0f;
}
void Animator::SetLayerWeight(int layer, float weight) {
    if (playback_) playback_->SetLayerWeight(layer, weight);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!playback_ || !playback_->Play(StringToHash(stateName), layer, normalizedTime)) {
        Debug::LogWarning("Animator.Play: state '" + stateName + "' could not be found");
    }
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!playback_ || !playback_->Play(stateHash, layer, normalizedTime)) {
        Debug::LogWarning("Animator.Play: state " + std::to_string(stateHash) + " could not be found");
    }
}

void Animator::CrossFade(const std::string& stateName, float duration, int layer, float offset, float transitionTime) {
    if (!playback_ || !playback_->CrossFade(StringToHash(stateName), duration, false, layer, offset, transitionTime)) {
        Debug::LogWarning("Animator.CrossFade: state '" + stateName + "' could not be found");
    }
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float duration, int layer, float fixedOffset,
                                    float transitionTime) {
    if (!playback_) return;
    int state = -1;
    int l = layer;
    (void)state;
    // The offset comes in seconds: turn it into a fraction of the destination's length.
    float offsetNt = 0.0f;
    if (controller_) {
        // With a negative layer the first layer that has the state supplies the length, otherwise
        // only the given layer is looked at. An offset of 0.5 seconds into a 2 second motion gives
        // 0.25. A state without a motion, or with one of zero length, counts as 1 second long,
        // which avoids dividing by zero.
        for (int li = 0; li < static_cast<int>(controller_->layers().size()); ++li) {
            if (l >= 0 && li != l) continue;
            const int s = controller_->layers()[li].FindState(stateName);
            if (s < 0) continue;
            const auto& st = controller_->layers()[li].states[s];
            const float len = st.motion && st.motion->length() > 0.0f ? st.motion->length() : 1.0f;
            offsetNt = std::isfinite(fixedOffset) ? fixedOffset / len : 0.0f;
            break;
        }
    }
    if (!playback_->CrossFade(StringToHash(stateName), duration, true, layer, offsetNt, transitionTime)) {
        Debug::LogWarning("Animator.CrossFadeInFixedTime: state '" + stateName + "' could not be found");
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return playback_ ? playback_->GetCurrentAnimatorStateInfo(layer) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return playback_ ? playback_->GetNextAnimatorStateInfo(layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return playback_ && playback_->IsInTransition(layer);
}

bool Animator::HasState(int layer, int stateHash) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size())) return false;
    for (const auto& s : controller_->layers()[layer].states) {
        if (StringToHash(s.name) == stateHash) return true;
    }
    return false;
}

void Animator::set_playbackTime(float seconds) {
    if (playback_) playback_->SetCurrentStateTime(0, seconds);
}

void Animator::Rebind() {
    if (playback_) playback_->Rebind();
}

void Animator::set_speed(float s) {
    // NaN or infinity would carry over into every later time step, so such a speed becomes 1.
    speed_ = std::isfinite(s) ? s : 1.0f;
}

void Animator::OnEnable() {
    if (auto* sys = AnimationSystem::Current()) sys->Add(this);
}

// Leaving the system's list ends the per-frame updates. The playback is then rebound, unless the
// caller asked to keep its state.
void Animator::OnDisable() {
    if (auto* sys = AnimationSystem::Current()) sys->Remove(this);
    if (!keepStateOnDisable_ && playback_) playback_->Rebind();
}

void Animator::Update(float deltaTime) {
    if (!playback_) return;
    const float dt = std::isfinite(deltaTime) ? deltaTime * speed_ : 0.0f;
    playback_->Update(std::max(0.0f, dt), this);
    ApplyPose();
    RunIKPass();
}

void Animator::ApplyPose() {
    std::map<std::string, BonePoseSample> pose;
    playback_->EvaluatePose(pose);
    if (pose.empty()) return;
    Transform* root = transform();
    // Paths are relative to this object, and the empty path means the object itself. A path that
    // finds no transform is skipped, and a channel the sample lacks leaves that part of the
    // transform as it was.
    for (const auto& [path, sample] : pose) {
        Transform* t = path.empty() ? root : root->Find(path);
        if (!t) continue;
        if (sample.localPosition) t->set_localPosition(*sample.localPosition);
        if (sample.localRotation) t->set_localRotation(*sample.localRotation);
        if (sample.localScale) t->set_localScale(*sample.localScale);
    }
}

// The active scripts on the object are called once for each layer with iKPass, and the goals are
// solved once after the last of these layers. All layers share one set of goals, so a later call
// overwrites what an earlier one set. With no such layer, nothing is solved even if weights are
// set.
void Animator::RunIKPass() {
    if (!controller_) return;
    bool any = false;
    for (int li = 0; li < static_cast<int>(controller_->layers().size()); ++li) {
        if (!controller_->layers()[li].iKPass) continue;
        any = true;
        inIKPass_ = true;
        for (MonoBehaviour* mb : gameObject()->GetComponents<MonoBehaviour>()) {
            if (!mb->isActiveAndEnabled()) continue;
            try {
                mb->OnAnimatorIK(li);
            } catch (const std::exception& e) {
                Debug::LogException(e, "OnAnimatorIK");
            }
        }
        inIKPass_ = false;
    }
    if (any) SolveIKGoals();
}

// Reads goals_, hints_ and lookAt_ without resetting them, so a weight stays in force on later
// frames until a script sets it to 0.
void Animator::SolveIKGoals() {
    struct Limb {
        AvatarIKGoal goal;
        AvatarIKHint hint;
        HumanBodyBones a, b, c;
    };
    static const Limb limbs[] = {
        {AvatarIKGoal::LeftFoot, AvatarIKHint::LeftKnee, HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg,
         HumanBodyBones::LeftFoot},
        {AvatarIKGoal::RightFoot, AvatarIKHint::RightKnee, HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg,
         HumanBodyBones::RightFoot},
        {AvatarIKGoal::LeftHand, AvatarIKHint::LeftElbow, HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm,
         HumanBodyBones::LeftHand},
        {AvatarIKGoal::RightHand, AvatarIKHint::RightElbow, HumanBodyBones::RightUpperArm,
         HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand},
    };
    for (const Limb& limb : limbs) {
        const IKGoalState& g = goals_[static_cast<int>(limb.goal)];
        if (g.positionWeight <= 0.0f && g.rotationWeight <= 0.0f) continue;
        Transform* ta = GetBoneTransform(limb.a);
        Transform* tb = GetBoneTransform(limb.b);
        Transform* tc = GetBoneTransform(limb.c);
        // The solver needs all three joints; if one is unmapped or gone, the limb stays as
        // animated.
        if (!ta || !tb || !tc) continue;
        std::vector<IKBonePose> chain = {
            {ta->position(), ta->rotation()}, {tb->position(), tb->rotation()}, {tc->position(), tc->rotation()}};
        TwoBoneIKSolver::Goal goal;
        goal.position = g.position;
        goal.rotation = g.rotation;
        goal.positionWeight = g.positionWeight;
        goal.rotationWeight = g.rotationWeight;
        const HintState& h = hints_[static_cast<int>(limb.hint)];
        if (h.weight > 0.0f) {
            goal.bendGoal = h.position;
            goal.bendGoalWeight = h.weight;
        }
        TwoBoneIKSolver::Solve(chain, goal);
        // Rotations are written from parent to child. Turning an upper bone also turns those below
        // it, so the lower ones must be set last to end at their solved rotation.
        ta->set_rotation(chain[0].rotation);
        tb->set_rotation(chain[1].rotation);
        tc->set_rotation(chain[2].rotation);
    }
    if (lookAt_.weight > 0.0f) {
        Transform* head = GetBoneTransform(HumanBodyBones::Head);
        if (head) {
            std::vector<IKBonePose> chain;
            std::vector<Transform*> ts;
            // Spine, chest and neck are optional and left out if unmapped; the head is required
            // and goes last. ts is filled in step with chain, so index i means the same bone in
            // both when the rotations are written back.
            for (HumanBodyBones b : {HumanBodyBones::Spine, HumanBodyBones::Chest, HumanBodyBones::Neck}) {
                if (Transform* t = GetBoneTransform(b)) {
                    chain.push_back({t->position(), t->rotation()});
                    ts.push_back(t);
                }
            }
            chain.push_back({head->position(), head->rotation()});
            ts.push_back(head);
            std::vector<IKBonePose> eyes;
            LookAtIKSolver::Settings s;
            s.target = lookAt_.position;
            s.weight = lookAt_.weight;
            s.bodyWeight = lookAt_.body;
            s.headWeight = lookAt_.head;
            s.eyesWeight = lookAt_.eyes;
            s.clampWeight = s.clampWeightHead = s.clampWeightEyes = lookAt_.clamp;
            LookAtIKSolver::Solve(chain, eyes, s);
            for (size_t i = 0; i < ts.size(); ++i) ts[i]->set_rotation(chain[i].rotation);
        }
    }
}

void Animator::SetBoneTransform(HumanBodyBones bone, Transform* t) {
    bones_[bone] = t;
}

// Null for a bone that was not mapped or whose transform no longer resolves, so callers must
// check.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    auto it = bones_.find(bone);
    return it == bones_.end() ? nullptr : it->second.Get();
}

namespace {
// Guards the enum values used as array indices, since goals_ and hints_ have four entries each and
// a cast can produce other values. For an index out of range the setters do nothing and the
// getters return the same values a fresh goal or hint holds.
template <class A>
bool ValidIndex(A v) {
    const int i = static_cast<int>(v);
    return i >= 0 && i < 4;
}
// Keeps weights within 0 to 1: 1.5 becomes 1 and -0.2 becomes 0. NaN needs a test of its own
// because clamp does not catch it; infinity also gives 0, not 1.
float W(float w) {
    return std::isfinite(w) ? std::clamp(w, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void Animator::SetIKPosition(AvatarIKGoal g, const Vector3& p) {
    if (ValidIndex(g)) goals_[static_cast<int>(g)].position = p;
}
void Animator::SetIKRotation(AvatarIKGoal g, const Quaternion& q) {
    if (ValidIndex(g)) goals_[static_cast<int>(g)].rotation = q;
}
void Animator::SetIKPositionWeight(AvatarIKGoal g, float w) {
    if (ValidIndex(g)) goals_[static_cast<int>(g)].positionWeight = W(w);
}
void Animator::SetIKRotationWeight(AvatarIKGoal g, float w) {
    if (ValidIndex(g)) goals_[static_cast<int>(g)].rotationWeight = W(w);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal g) const {
    return ValidIndex(g) ? goals_[static_cast<int>(g)].position : Vector3(0.0f);
}
Quaternion Animator::GetIKRotation(AvatarIKGoal g) const {
    return ValidIndex(g) ? goals_[static_cast<int>(g)].rotation : Quaternion(1, 0, 0, 0);
}
float Animator::GetIKPositionWeight(AvatarIKGoal g) const {
    return ValidIndex(g) ? goals_[static_cast<int>(g)].positionWeight : 0.0f;
}
float Animator::GetIKRotationWeight(AvatarIKGoal g) const {
    return ValidIndex(g) ? goals_[static_cast<int>(g)].rotationWeight : 0.0f;
}
void Animator::SetIKHintPosition(AvatarIKHint h, const Vector3& p) {
    if (ValidIndex(h)) hints_[static_cast<int>(h)].position = p;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint h, float w) {
    if (ValidIndex(h)) hints_[static_cast<int>(h)].weight = W(w);
}
Vector3 Animator::GetIKHintPosition(AvatarIKHint h) const {
    return ValidIndex(h) ? hints_[static_cast<int>(h)].position : Vector3(0.0f);
}
float Animator::GetIKHintPositionWeight(AvatarIKHint h) const {
    return ValidIndex(h) ? hints_[static_cast<int>(h)].weight : 0.0f;
}

void Animator::SetLookAtPosition(const Vector3& p) {
    lookAt_.position = p;
}
void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    lookAt_.weight = W(weight);
    lookAt_.body = W(body);
    lookAt_.head = W(head);
    lookAt_.eyes = W(eyes);
    lookAt_.clamp = W(clamp);
}

void Animator::AddEventListener(const std::string& functionName, EventListener fn) {
    // An empty std::function is ignored, as calling it later would throw.
    if (fn) eventListeners_[functionName].push_back(std::move(fn));
}

void Animator::RemoveEventListeners(const std::string& functionName) {
    eventListeners_.erase(functionName);
}

// Runs the behaviours of this one state in the order they were added, since a multimap keeps equal
// keys in insertion order. A failing one does not hold back the next.
void Animator::OnStateEnter(int layer, int state, const AnimatorStateInfo& info) {
    auto range = behaviours_.equal_range({layer, state});
    for (auto it = range.first; it != range.second; ++it) {
        try {
            it->second->OnStateEnter(*this, info, layer);
        } catch (const std::exception& e) {
            Debug::LogException(e, "StateMachineBehaviour.OnStateEnter");
        }
    }
}

void Animator::OnStateUpdate(int layer, int state, const AnimatorStateInfo& info) {
    auto range = behaviours_.equal_range({layer, state});
    for (auto it = range.first; it != range.second; ++it) {
        try {
            it->second->OnStateUpdate(*this, info, layer);
        } catch (const std::exception& e) {
            Debug::LogException(e, "StateMachineBehaviour.OnStateUpdate");
        }
    }
}

void Animator::OnStateExit(int layer, int state, const AnimatorStateInfo& info) {
    auto range = behaviours_.equal_range({layer, state});
    for (auto it = range.first; it != range.second; ++it) {
        try {
            it->second->OnStateExit(*this, info, layer);
        } catch (const std::exception& e) {
            Debug::LogException(e, "StateMachineBehaviour.OnStateExit");
        }
    }
}

// Delivers in three stages: onAnimationEvent subscribers, listeners registered under the function
// name, then scripts that have a method of that name. Only the last two count as receivers, and
// they count even if they throw.
void Animator::OnAnimationEvent(const AnimationEvent& e, const AnimatorStateInfo&) {
    try {
        onAnimationEvent.Invoke(e);
    } catch (const std::exception& ex) {
        Debug::LogException(ex, "Animator.onAnimationEvent");
    }
    bool received = false;
    if (auto it = eventListeners_.find(e.functionName); it != eventListeners_.end()) {
        // Copied so that a listener may add or remove listeners of this name while the loop runs.
        const auto listeners = it->second;
        for (const auto& fn : listeners) {
            received = true;
            try {
                fn(e);
            } catch (const std::exception& ex) {
                Debug::LogException(ex, "AnimationEvent listener");
            }
        }
    }
    // Holds the single value chosen by the event's argument field: string, int, float or the whole
    // event. For None it stays empty and the method is called with a null pointer.
    std::any arg;
    switch (e.argument) {
        case AnimationEventArgument::String:
            arg = e.stringParameter;
            break;
        case AnimationEventArgument::Int:
            arg = e.intParameter;
            break;
        case AnimationEventArgument::Float:
            arg = e.floatParameter;
            break;
        case AnimationEventArgument::Event:
            arg = e;
            break;
        case AnimationEventArgument::None:
            break;
    }
    for (MonoBehaviour* mb : gameObject()->GetComponents<MonoBehaviour>()) {
        // There is no isActiveAndEnabled test here, unlike in RunIKPass, so disabled scripts
        // receive events too.
        if (!mb->HasMethod(e.functionName)) continue;
        received = true;
        try {
            mb->CallMethod(e.functionName, arg.has_value() ? &arg : nullptr);
        } catch (const std::exception& ex) {
            Debug::LogException(ex, "AnimationEvent '" + e.functionName + "'");
        }
    }
    // The set limits the error to once per function name; an event in a looping clip would
    // otherwise log it on each round.
    if (!received && noReceiverWarned_.insert(e.functionName).second) {
        Debug::LogError("AnimationEvent '" + e.functionName + "' on '" + name() + "' has no receiver");
    }
}

}  // namespace engine
