/*
 * Plays a controller: it holds the live parameter values and one run record per layer, while the
 * graph itself is only read. Setters change parameters, and Play and CrossFade leave a request
 * that the next Update applies. Update takes the layers in order, advances their states, fires
 * clip events, starts or finishes transitions and reports to the listener. EvaluatePose then turns
 * the current times and transition progress into bone samples without changing them. Values and
 * run records are indexed in step with the controller's parameters and layers, so adding either to
 * the controller calls for a Rebind.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps NaN and infinity out of stored times, weights and parameters, where they would spread
// through later sums and comparisons.
float Finite(float v, float fallback = 0.0f) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Rebind();
}

// Resets everything to the controller's defaults, dropping running transitions and pending
// requests. The lookup caches are keyed by addresses inside the controller, so they are emptied as
// well. With no controller, all lists stay empty and lookups find nothing.
void AnimatorPlayback::Rebind() {
    params_.clear();
    layers_.clear();
    destinations_.clear();
    stateHashes_.clear();
    parametersByName_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) {
        ParamValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // Triggers start unset even if the controller gives them a true default; otherwise a
        // transition could fire without anyone having set them.
        v.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
        params_.push_back(v);
    }
    for (size_t i = 0; i < controller_->layers().size(); ++i) {
        const auto& l = controller_->layers()[i];
        LayerRun run;
        run.weight = i == 0 ? 1.0f : l.defaultWeight;
        // This is -1 when the layer has no matching state, and Update then skips the layer.
        run.current.state = l.FindState(l.defaultState);
        layers_.push_back(run);
    }
}

// Returns an index that is valid for both the controller's parameters and params_. Names are not
// compared, so the first parameter with the hash wins.
int AnimatorPlayback::FindParameter(int hash) const {
    if (!controller_) return -1;
    const auto& ps = controller_->parameters();
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].nameHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// An unknown hash or a parameter of another type returns false and changes nothing; the other
// setters keep the same rule. A value that is not finite is stored as 0.
bool AnimatorPlayback::SetFloat(int hash, float v) {
    const int i = FindParameter(hash);
    if (i < 0 || controller_->parameters()[i].type != AnimatorControllerParameterType::Float) return false;
    params_[i].f = Finite(v);
    return true;
}

bool AnimatorPlayback::SetInteger(int hash, int v) {
    const int i = FindParameter(hash);
    if (i < 0 || controller_->parameters()[i].type != AnimatorControllerParameterType::Int) return false;
    params_[i].i = v;
    return true;
}

// Triggers are accepted too, since they share the bool slot. Unlike a bool, a trigger set here is
// cleared again by the transition that uses it.
bool AnimatorPlayback::SetBool(int hash, bool v) {
    const int i = FindParameter(hash);
    if (i < 0) return false;
    const auto t = controller_->parameters()[i].type;
    if (t != AnimatorControllerParameterType::Bool && t != AnimatorControllerParameterType::Trigger) return false;
    params_[i].b = v;
    return true;
}

bool AnimatorPlayback::SetTrigger(int hash) {
    const int i = FindParameter(hash);
    if (i < 0 || controller_->parameters()[i].type != AnimatorControllerParameterType::Trigger) return false;
    params_[i].b = true;
    return true;
}

bool AnimatorPlayback::ResetTrigger(int hash) {
    const int i = FindParameter(hash);
    if (i < 0 || controller_->parameters()[i].type != AnimatorControllerParameterType::Trigger) return false;
    params_[i].b = false;
    return true;
}

// Caches the index by the address of the string, which suits the names stored in the controller
// that the callers here pass. A hit counts only if the parameter at that index still has the same
// name, so a reused address or changed text falls back to the hash lookup. Misses are not cached.
int AnimatorPlayback::ParameterNamed(const std::string& name) const {
    if (!controller_) return -1;
    const auto& ps = controller_->parameters();
    auto found = parametersByName_.find(&name);
    if (found != parametersByName_.end()) {
        const int i = found->second;
        if (i >= 0 && i < static_cast<int>(ps.size()) && ps[i].name == name) return i;
    }
    const int i = FindParameter(AnimatorController::StringToHash(name));
    if (i >= 0) parametersByName_[&name] = i;
    return i;
}

std::optional<float> AnimatorPlayback::FloatNamed(const std::string& name) const {
    const int i = ParameterNamed(name);
    if (i < 0 || controller_->parameters()[i].type != AnimatorControllerParameterType::Float) return std::nullopt;
    return params_[i].f;
}

std::optional<float> AnimatorPlayback::GetFloat(int hash) const {
    const int i = FindParameter(hash);
    if (i < 0 || controller_->parameters()[i].type != AnimatorControllerParameterType::Float) return std::nullopt;
    return params_[i].f;
}

std::optional<int> AnimatorPlayback::GetInteger(int hash) const {
    const int i = FindParameter(hash);
    if (i < 0 || controller_->parameters()[i].type != AnimatorControllerParameterType::Int) return std::nullopt;
    return params_[i].i;
}

std::optional<bool> AnimatorPlayback::GetBool(int hash) const {
    const int i = FindParameter(hash);
    if (i < 0) return std::nullopt;
    const auto t = controller_->parameters()[i].type;
    if (t != AnimatorControllerParameterType::Bool && t != AnimatorControllerParameterType::Trigger)
        return std::nullopt;
    return params_[i].b;
}

int AnimatorPlayback::GetLayerIndex(const std::string& name) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->layers().size(); ++i) {
        if (controller_->layers()[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

float AnimatorPlayback::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[layer].weight;
}

void AnimatorPlayback::SetLayerWeight(int layer, float w) {
    if (layer <= 0 || layer >= layerCount()) return;  // the base layer always counts fully
    // Finite comes first because clamp would let NaN through; NaN therefore sets the weight to 0.
    layers_[layer].weight = std::clamp(Finite(w), 0.0f, 1.0f);
}

// The range check the other methods rely on: any bad layer or state index, including the -1 of an
// unresolved state, gives null.
const AnimatorState* AnimatorPlayback::StateAt(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
    const auto& states = controller_->layers()[layer].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[state];
}

// A missing parameter, or one that is not a Float, blends at 0.
float AnimatorPlayback::BlendValue(const BlendTree1D& tree) const {
    const auto v = FloatNamed(tree.parameter);
    return v ? *v : 0.0f;
}

// Picks the one clip that decides looping and events for a state. For a blend tree that is the
// dominant child at the current blend value, so it can change while the state plays.
const AnimationClip* AnimatorPlayback::TimingClip(int layer, int state) const {
    const AnimatorState* s = StateAt(layer, state);
    if (!s) return nullptr;
    if (s->blendTree) {
        const int d = s->blendTree->Dominant(BlendValue(*s->blendTree));
        return d >= 0 ? s->blendTree->children[d].second.get() : nullptr;
    }
    return s->motion.get();
}

float AnimatorPlayback::StateLength(int layer, int state) const {
    const AnimatorState* s = StateAt(layer, state);
    if (s && s->blendTree && !s->blendTree->children.empty()) {
        // Children play in step: the state lasts the weighted mean of their lengths.
        const auto w = s->blendTree->Weights(BlendValue(*s->blendTree));
        // With weights 0.25 and 0.75 on clips of 1 and 2 seconds, the state lasts 1.75 seconds. A
        // null child adds no length.
        float len = 0.0f;
        for (size_t i = 0; i < w.size(); ++i) {
            const auto& c = s->blendTree->children[i].second;
            len += w[i] * (c ? c->length() : 0.0f);
        }
        return len > 0.0f ? len : 1.0f;
    }
    // A state without a usable clip lasts one second, which keeps the division in Advance away
    // from zero and lets its normalized time count plain seconds.
    if (!s || !s->motion || s->motion->length() <= 0.0f) return 1.0f;
    return s->motion->length();
}

float AnimatorPlayback::StateSpeed(int layer, int state) const {
    const AnimatorState* s = StateAt(layer, state);
    if (!s) return 0.0f;
    float speed = Finite(s->speed, 1.0f);
    if (!s->speedParameter.empty()) {
        if (auto v = FloatNamed(s->speedParameter)) speed *= *v;
    }
    return speed;
}

AnimatorStateInfo AnimatorPlayback::MakeInfo(int layer, const StatePlay& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateAt(layer, p.state);
    if (!s) return info;
    info.valid = true;
    info.name = s->name;
    const StateHashes& hashes = HashesOf(layer, *s);
    info.shortNameHash = hashes.shortName;
    info.fullPathHash = hashes.fullPath;
    info.tagHash = hashes.tagHash;
    info.normalizedTime = p.normalizedTime;
    info.length = StateLength(layer, p.state);
    info.speed = Finite(s->speed, 1.0f);
    // Dividing recovers the parameter's factor: a total of 3 over a base speed of 2 gives 1.5. A
    // base speed of 0 would divide zero by zero, so it reports 1.
    info.speedMultiplier = info.speed != 0.0f ? StateSpeed(layer, p.state) / info.speed : 1.0f;
    const AnimationClip* timing = TimingClip(layer, p.state);
    info.loop = timing && timing->isLooping();
    return info;
}

// All conditions have to hold, and an empty list holds. A condition on an unknown parameter fails,
// which blocks its transition. If and IfNot read the bool slot, which also carries triggers, and
// the other modes compare num with the threshold.
bool AnimatorPlayback::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        const int i = ParameterNamed(c.parameter);
        if (i < 0) return false;
        const auto type = controller_->parameters()[i].type;
        const ParamValue& v = params_[i];
        const float num = type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = num > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = num < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = num == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = num != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers named by the chosen transition; bools keep their value. Later layers in
// the same Update no longer see a trigger that an earlier layer has used.
void AnimatorPlayback::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        const int i = ParameterNamed(c.parameter);
        if (i >= 0 && controller_->parameters()[i].type == AnimatorControllerParameterType::Trigger)
            params_[i].b = false;
    }
}

bool AnimatorPlayback::ExitTimeReached(const AnimatorStateTransition& t, int layer, float prevNt, float nt) const {
    if (!t.hasExitTime) return true;
    const AnimationClip* timing = TimingClip(layer, layers_[layer].current.state);
    const bool loops = timing && timing->isLooping();
    const float e = Finite(t.exitTime, 1.0f);
    // Subtracting e moves the pass boundary to the exit time, so a change of floor means it was
    // crossed in this step. With e = 0.75, going from 1.6 to 1.8 gives floors 0 and 1 and passes;
    // going from 1.8 to 1.9 gives 1 and 1 and does not.
    if (loops && e < 1.0f) {
        // Reached once per pass of a looping state.
        return nt >= e && std::floor(prevNt - e) < std::floor(nt - e);
    }
    // Without looping, or with an exit time of 1 or more, this stays true once reached, so the
    // transition can still fire later when its conditions come to hold.
    return nt >= e;
}

// Caches the state index by the transition's address. A hit is used only while that index still
// holds the wanted name, so renamed or reordered states are looked up again. "Exit" stands for the
// layer's default state. The result is -1 when no state matches.
int AnimatorPlayback::ResolveDestination(int layer, const AnimatorStateTransition& t) const {
    const auto& l = controller_->layers()[layer];
    const std::string& wanted = t.destinationState == "Exit" ? l.defaultState : t.destinationState;
    auto found = destinations_.find(&t);
    if (found != destinations_.end()) {
        const int i = found->second;
        if (i >= 0 && i < static_cast<int>(l.states.size()) && l.states[i].name == wanted) return i;
    }
    const int i = l.FindState(wanted);
    destinations_[&t] = i;
    return i;
}

// Hashes are recomputed only when the state's name, its tag or the layer's name differs from the
// cached copy, so MakeInfo avoids three CRC runs on each call.
const AnimatorPlayback::StateHashes& AnimatorPlayback::HashesOf(int layer, const AnimatorState& s) const {
    const std::string& layerName = controller_->layers()[layer].name;
    StateHashes& h = stateHashes_[&s];
    if (!h.known || h.name != s.name || h.tag != s.tag || h.layer != layerName) {
        h.known = true;
        h.name = s.name;
        h.tag = s.tag;
        h.layer = layerName;
        h.shortName = AnimatorController::StringToHash(s.name);
        h.fullPath = AnimatorController::StringToHash(layerName + "." + s.name);
        h.tagHash = AnimatorController::StringToHash(s.tag);
    }
    return h;
}

// A layer of 0 or more limits the search to that layer. A negative layer searches them all from 0,
// and layer is then overwritten with the first match. The hash may be of the short name, "Run", or
// of the full path, "Base Layer.Run".
bool AnimatorPlayback::ResolveLayerForState(int stateHash, int& layer, int& state) const {
    if (!controller_) return false;
    auto find = [&](int li) {
        const auto& l = controller_->layers()[li];
        for (size_t i = 0; i < l.states.size(); ++i) {
            if (AnimatorController::StringToHash(l.states[i].name) == stateHash ||
                AnimatorController::StringToHash(l.name + "." + l.states[i].name) == stateHash) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    if (layer >= 0) {
        if (layer >= layerCount()) return false;
        state = find(layer);
        return state >= 0;
    }
    for (int li = 0; li < layerCount(); ++li) {
        state = find(li);
        if (state >= 0) {
            layer = li;
            return true;
        }
    }
    return false;
}

// Only records the request. A listener can therefore call this during Update without changing the
// layer halfway through a step; it takes hold at the layer's next ApplyPending. Each layer has one
// slot, shared with CrossFade, so the last request wins.
bool AnimatorPlayback::Play(int stateHash, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveLayerForState(stateHash, layer, state)) return false;
    Pending p;
    p.state = state;
    p.normalizedTime = normalizedTime;
    layers_[layer].pending = p;
    return true;
}

bool AnimatorPlayback::CrossFade(int stateHash, float duration, bool fixedDuration, int layer, float offset,
                                 float transitionTime) {
    int state = -1;
    if (!ResolveLayerForState(stateHash, layer, state)) return false;
    Pending p;
    p.state = state;
    p.crossFade = true;
    p.normalizedTime = offset;
    p.duration = std::max(0.0f, Finite(duration));
    p.fixedDuration = fixedDuration;
    // Fraction of the fade that counts as already done when it starts; 1 finishes the fade at
    // once.
    p.transitionTime = std::clamp(Finite(transitionTime), 0.0f, 1.0f);
    layers_[layer].pending = p;
    return true;
}

// Fires the events passed between two normalized times. The range leaves out its start and
// includes its end, so an event on the border of two updates fires once. After a state is entered
// or its time is set, eventInclusive takes in the start too. Backward play sends nothing. Each
// event in a step carries the same info, with the time at the end of the step.
void AnimatorPlayback::FireEvents(int layer, StatePlay& p, float fromNt, float toNt, Listener* l) {
    const AnimationClip* timing = TimingClip(layer, p.state);
    if (!l || !timing || timing->events().empty()) return;
    if (layer > 0 && layers_[layer].weight <= 0.0f) return;  // a silent layer sends no events
    if (toNt < fromNt) return;
    const AnimationClip& clip = *timing;
    // Event times are in seconds and are divided by this to compare with normalized time. The
    // floor avoids dividing by zero for an empty clip.
    const float len = std::max(clip.length(), 1e-6f);
    const AnimatorStateInfo info = MakeInfo(layer, p);
    auto fireRange = [&](float lo, float hi, bool inclusive) {
        for (const auto& e : clip.events()) {
            const float et = e.time / len;
            if ((inclusive ? et >= lo : et > lo) && et <= hi) l->OnAnimationEvent(e, info);
        }
    };
    if (!clip.isLooping()) {
        // Clamping makes an event at the end fire once: 0.9 to 1.2 becomes 0.9 to 1, and the next
        // step, 1.2 to 1.4, shrinks to an empty range at 1.
        const float lo = std::clamp(fromNt, 0.0f, 1.0f);
        const float hi = std::clamp(toNt, 0.0f, 1.0f);
        if (hi > lo || (p.eventInclusive && hi == lo)) fireRange(lo, hi, p.eventInclusive);
    } else {
        const double k0 = std::floor(fromNt);
        const double k1 = std::floor(toNt);
        // Splits the step at each loop boundary. From 0.8 to 1.3, pass 0 covers 0.8 to 1 and pass
        // 1 covers 0 to 0.3. Later passes include their start, so an event at time 0 fires on
        // every wrap. The limit of 1000 passes bounds the work when one step spans a huge number
        // of loops.
        for (double k = k0; k <= k1 && k - k0 < 1000; k += 1.0) {
            const float lo = static_cast<float>(std::max<double>(fromNt, k) - k);
            const float hi = static_cast<float>(std::min<double>(toNt, k + 1.0) - k);
            const bool inclusive = p.eventInclusive || k > k0;
            if (hi > lo || (inclusive && hi == lo)) fireRange(lo, hi, inclusive);
        }
    }
    // The early returns above leave the flag set, so the first step that really checks events
    // still includes its start.
    p.eventInclusive = false;
}

// A step of 0.1 seconds at speed 2 in a state of 0.5 seconds adds 0.4. The time is not wrapped, so
// its whole part counts finished loops, which the exit time and event checks depend on. A result
// that is not finite keeps the previous time.
void AnimatorPlayback::Advance(int layer, StatePlay& p, float dt, Listener* l) {
    const float prev = p.normalizedTime;
    const float step = dt * StateSpeed(layer, p.state) / StateLength(layer, p.state);
    p.normalizedTime = Finite(prev + step, prev);
    FireEvents(layer, p, prev, p.normalizedTime, l);
}

void AnimatorPlayback::StartTransition(int layer, int dest, float offsetNt, float durationSeconds, float startFraction,
                                       Listener* l) {
    LayerRun& run = layers_[layer];
    StatePlay next;
    next.state = dest;
    next.normalizedTime = Finite(offsetNt);
    next.eventInclusive = true;
    run.next = next;
    run.transitionDuration = std::max(0.0f, Finite(durationSeconds));
    run.transitionElapsed = run.transitionDuration * startFraction;
    if (l) l->OnStateEnter(layer, dest, MakeInfo(layer, *run.next));
    if (run.transitionDuration <= 0.0f || run.transitionElapsed >= run.transitionDuration) FinishTransition(layer, l);
}

void AnimatorPlayback::FinishTransition(int layer, Listener* l) {
    LayerRun& run = layers_[layer];
    if (!run.next) return;
    // Copied because run.current is overwritten next. The exit call comes after the swap, so a
    // listener that queries the layer already sees the new state and no transition.
    const StatePlay old = run.current;
    run.current = *run.next;
    run.next.reset();
    run.transitionDuration = 0.0f;
    run.transitionElapsed = 0.0f;
    if (l) l->OnStateExit(layer, old.state, MakeInfo(layer, old));
}

void AnimatorPlayback::ApplyPending(int layer, Listener* l) {
    LayerRun& run = layers_[layer];
    if (!run.pending) return;
    const Pending p = *run.pending;
    // Cleared before any listener is called, so a request made from a callback below is kept and
    // not wiped out.
    run.pending.reset();
    if (!p.crossFade) {
        // Playing the state that is already current only moves its time and sends no enter or exit
        // calls. With kNoTime it keeps its time, where another state would start at 0.
        const bool same = !run.next && run.current.state == p.state;
        float nt = p.normalizedTime;
        if (nt == kNoTime || !std::isfinite(nt)) nt = same ? run.current.normalizedTime : 0.0f;
        if (same) {
            run.current.normalizedTime = nt;
            run.current.eventInclusive = true;
            return;
        }
        // Completes the running transition first, so its source state gets its exit call and its
        // destination becomes the state that is left here.
        if (run.next) FinishTransition(layer, l);
        const StatePlay old = run.current;
        run.current = StatePlay{};
        run.current.state = p.state;
        run.current.normalizedTime = nt;
        if (l && old.state >= 0) l->OnStateExit(layer, old.state, MakeInfo(layer, old));
        if (l) l->OnStateEnter(layer, p.state, MakeInfo(layer, run.current));
        return;
    }
    // A cross-fade during another finishes that one first.
    if (run.next) FinishTransition(layer, l);
    // A relative duration is a share of the source state's length: 0.25 of a 2 second state gives
    // 0.5 seconds. It is read after the finish above, so the source is the state that is current
    // now.
    const float seconds = p.fixedDuration ? p.duration : p.duration * StateLength(layer, run.current.state);
    const float offset = (p.normalizedTime == kNoTime || !std::isfinite(p.normalizedTime)) ? 0.0f : p.normalizedTime;
    StartTransition(layer, p.state, offset, seconds, p.transitionTime, l);
}

// A negative or non-finite delta counts as 0: no time passes, but pending requests and transitions
// are still handled.
void AnimatorPlayback::Update(float deltaTime, Listener* l) {
    if (!controller_) return;
    const float dt = std::max(0.0f, Finite(deltaTime));
    for (int li = 0; li < layerCount(); ++li) {
        LayerRun& run = layers_[li];
        if (run.current.state < 0) continue;
        // The default state was set without a listener at hand, so its enter call is sent on the
        // first Update.
        if (!run.entered) {
            run.entered = true;
            if (l) l->OnStateEnter(li, run.current.state, MakeInfo(li, run.current));
        }
        ApplyPending(li, l);

        // Read after ApplyPending, which may have changed the state or its time; the exit time
        // test needs the start of this step.
        const float prevNt = run.current.normalizedTime;
        Advance(li, run.current, dt, l);
        // While a transition runs, no other one is considered, so only Play or CrossFade can cut
        // it short. Both states advance, and both may fire events.
        if (run.next) {
            Advance(li, *run.next, dt, l);
            run.transitionElapsed += dt;
            if (run.transitionElapsed >= run.transitionDuration) FinishTransition(li, l);
        } else {
            const auto& layer = controller_->layers()[li];
            const AnimatorState* cur = StateAt(li, run.current.state);
            const AnimatorStateTransition* chosen = nullptr;
            // Any-state transitions come before the state's own, and within each list the first
            // that passes wins. Only here does canTransitionToSelf matter; without it, a condition
            // that stays true would restart the current state again and again.
            for (const auto& t : layer.anyStateTransitions) {
                const int dest = ResolveDestination(li, t);
                if (dest < 0 || (dest == run.current.state && !t.canTransitionToSelf)) continue;
                if (ExitTimeReached(t, li, prevNt, run.current.normalizedTime) && ConditionsHold(t)) {
                    chosen = &t;
                    break;
                }
            }
            if (!chosen && cur) {
                for (const auto& t : cur->transitions) {
                    if (t.conditions.empty() && !t.hasExitTime) continue;  // never fires, as authored tools warn
                    if (ResolveDestination(li, t) < 0) continue;
                    if (ExitTimeReached(t, li, prevNt, run.current.normalizedTime) && ConditionsHold(t)) {
                        chosen = &t;
                        break;
                    }
                }
            }
            if (chosen) {
                // Runs before StartTransition calls the listener, so a trigger set again from
                // OnStateEnter survives for a later transition.
                ConsumeTriggers(*chosen);
                const float seconds =
                    chosen->hasFixedDuration ? chosen->duration : chosen->duration * StateLength(li, run.current.state);
                // The fade starts with nothing elapsed and first advances on the next Update,
                // unless its duration is 0 and it finishes right here.
                StartTransition(li, ResolveDestination(li, *chosen), chosen->offset, seconds, 0.0f, l);
            }
        }
        if (l) {
            l->OnStateUpdate(li, run.current.state, MakeInfo(li, run.current));
            if (run.next) l->OnStateUpdate(li, run.next->state, MakeInfo(li, *run.next));
        }
    }
}

AnimatorStateInfo AnimatorPlayback::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return MakeInfo(layer, layers_[layer].current);
}

AnimatorStateInfo AnimatorPlayback::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].next) return {};
    return MakeInfo(layer, *layers_[layer].next);
}

bool AnimatorPlayback::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].next.has_value();
}

// Takes effect at once, not through the pending slot, and sends no enter or exit calls. Three
// seconds into a 2 second state gives a normalized time of 1.5. Events exactly at the new time can
// fire on the next step.
void AnimatorPlayback::SetCurrentStateTime(int layer, float seconds) {
    if (layer < 0 || layer >= layerCount()) return;
    auto& cur = layers_[layer].current;
    cur.normalizedTime = Finite(seconds) / StateLength(layer, cur.state);
    cur.eventInclusive = true;
}

// Expects an empty map: blend tree children blend into entries already present, while a single
// clip overwrites them.
void AnimatorPlayback::SampleState(int layer, const StatePlay& p, std::map<std::string, BonePoseSample>& out) const {
    const AnimatorState* s = StateAt(layer, p.state);
    if (!s) return;
    if (s->blendTree) {
        const auto w = s->blendTree->Weights(BlendValue(*s->blendTree));
        float acc = 0.0f;
        for (size_t i = 0; i < w.size(); ++i) {
            const auto& clip = s->blendTree->children[i].second;
            if (w[i] <= 0.0f || !clip) continue;
            float t = p.normalizedTime;
            // Looping keeps the fraction, so 2.25 samples at 0.25 and -0.25 at 0.75. Other clips
            // hold their first or last pose.
            t = clip->isLooping() ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
            // Dividing by the weight so far gives each child its share of the running mix. Weights
            // 0.2, 0.3 and 0.5 blend the second child by 0.3 / 0.5 = 0.6 and the third by 0.5 / 1
            // = 0.5. A bone's first sample is taken whole.
            acc += w[i];
            for (const auto& c : clip->curves()) {
                auto it = out.find(c.path);
                if (it == out.end())
                    out[c.path] = c.Sample(t * clip->length());
                else
                    it->second.BlendTowards(c.Sample(t * clip->length()), w[i] / acc);
            }
        }
        return;
    }
    if (!s->motion) return;
    const AnimationClip& clip = *s->motion;
    float t = p.normalizedTime;
    t = clip.isLooping() ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    for (const auto& c : clip.curves()) out[c.path] = c.Sample(t * clip.length());
}

// Works from the base layer up, each layer blending over the result of those below. The map is not
// cleared, so bones it already holds are blended towards the sampled pose and bones no layer
// animates keep what the caller put there.
void AnimatorPlayback::EvaluatePose(std::map<std::string, BonePoseSample>& out) const {
    for (int li = 0; li < layerCount(); ++li) {
        const LayerRun& run = layers_[li];
        const float w = li == 0 ? 1.0f : run.weight;
        if (w <= 0.0f) continue;
        std::map<std::string, BonePoseSample> layerPose;
        SampleState(li, run.current, layerPose);
        if (run.next && run.transitionDuration > 0.0f) {
            std::map<std::string, BonePoseSample> nextPose;
            SampleState(li, *run.next, nextPose);
            // The share of the next state: 0.1 seconds into a 0.4 second fade gives 0.25.
            const float f = std::clamp(run.transitionElapsed / run.transitionDuration, 0.0f, 1.0f);
            // Indexing creates a default sample for a bone that only the next state animates, and
            // the blend starts from that.
            for (auto& [path, sample] : nextPose) layerPose[path].BlendTowards(sample, f);
        }
        for (auto& [path, sample] : layerPose) {
            // A bone that no lower layer has written is taken at full strength, since there is
            // nothing to weigh it against; the layer weight applies only to bones already in the
            // map.
            auto it = out.find(path);
            if (it == out.end()) {
                out[path] = sample;
            } else {
                it->second.BlendTowards(sample, w);
            }
        }
    }
}

}  // namespace engine
