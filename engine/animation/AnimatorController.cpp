/*
 * Builds the state graph, either step by step through the Add methods or in one go from JSON, and
 * finds its parts by name. Load reads a file and hands the text to FromJson, which takes clips
 * first, then parameters, then layers, because states and blend trees look up their clips by name
 * as they are read. Bad JSON data makes the helpers throw, and FromJson turns that into a log
 * entry and a null result, not a partial controller. The Add methods log a bad layer or source
 * state instead and return a dummy object the caller can still write to.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Debug.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

// Both dummies are shared by all controllers and reset at each failed call, so settings written to
// one reach no graph and are gone after the next failure.
AnimatorStateTransition AnimatorController::dummyTransition_;
AnimatorState AnimatorController::dummyState_;

// Scans in order, so the earliest of several states with the same name wins. Callers test for a
// negative result before they index states with it.
int AnimatorControllerLayer::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// Checksums above 0x7FFFFFFF come out negative. For example, "123456789" has the CRC-32
// 0xCBF43926, which is returned as -873187034. Case counts, so "Run" and "run" differ.
int AnimatorController::StringToHash(const std::string& name) {
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    return static_cast<int>(static_cast<uint32_t>(crc));
}

// Adding a name that exists changes only its type; its position, hash and defaults stay. The
// returned reference holds until a new parameter makes the vector grow.
AnimatorControllerParameter& AnimatorController::AddParameter(const std::string& name,
                                                              AnimatorControllerParameterType type) {
    for (auto& p : parameters_) {
        if (p.name == name) {
            p.type = type;
            return p;
        }
    }
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    // AnimatorPlayback finds parameters by this hash, so a parameter without it could not be set
    // or tested.
    p.nameHash = StringToHash(name);
    parameters_.push_back(p);
    return parameters_.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& name, float weight) {
    AnimatorControllerLayer l;
    l.name = name;
    // The first layer is the base and gets full weight whatever the caller passes: a weight of 0.3
    // is stored as 1 for layer 0 but as 0.3 for layer 1.
    l.defaultWeight = layers_.empty() ? 1.0f : weight;
    layers_.push_back(std::move(l));
    return layers_.back();
}

AnimatorState& AnimatorController::AddState(int layer, const std::string& name, std::shared_ptr<AnimationClip> clip) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Debug::LogError("AnimatorController.AddState: no layer " + std::to_string(layer) + " for state '" + name + "'");
        dummyState_ = AnimatorState{};
        return dummyState_;
    }
    auto& l = layers_[layer];
    // Registers the clip while the pointer is still held here; the move into s.motion below leaves
    // clip null, and AddClip ignores null.
    if (clip) AddClip(clip);
    AnimatorState s;
    s.name = name;
    s.motion = std::move(clip);
    l.states.push_back(std::move(s));
    // Only the first named state sets the default, so later calls do not change where the layer
    // starts.
    if (l.defaultState.empty()) l.defaultState = name;
    return l.states.back();
}

// Only the source state has to exist. The destination is stored as a name and not checked here, so
// a graph with cycles can be built in any order; playback passes over a transition whose
// destination it cannot resolve.
AnimatorStateTransition& AnimatorController::AddTransition(int layer, const std::string& from, const std::string& to) {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) {
        const int idx = layers_[layer].FindState(from);
        if (idx >= 0) {
            AnimatorStateTransition t;
            t.destinationState = to;
            layers_[layer].states[idx].transitions.push_back(t);
            return layers_[layer].states[idx].transitions.back();
        }
    }
    Debug::LogError("AnimatorController.AddTransition: no state '" + from + "' in layer " + std::to_string(layer));
    dummyTransition_ = AnimatorStateTransition{};
    return dummyTransition_;
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(int layer, const std::string& to) {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) {
        AnimatorStateTransition t;
        t.destinationState = to;
        layers_[layer].anyStateTransitions.push_back(t);
        return layers_[layer].anyStateTransitions.back();
    }
    Debug::LogError("AnimatorController.AddAnyStateTransition: no layer " + std::to_string(layer));
    dummyTransition_ = AnimatorStateTransition{};
    return dummyTransition_;
}

// Duplicates are judged by pointer, not by name. Two separate clips called "Walk" are both kept,
// and FindClip returns the one added first. Null is refused here, which lets FindClip dereference
// every entry.
void AnimatorController::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
    for (const auto& c : clips_) {
        if (c == clip) return;
    }
    clips_.push_back(std::move(clip));
}

std::shared_ptr<AnimationClip> AnimatorController::FindClip(const std::string& name) const {
    for (const auto& c : clips_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

namespace {

using nlohmann::json;

// A value that is not an array, or has fewer than three elements, reads as zero, and elements past
// the third are ignored. A non-numeric element among the first three throws, which fails the whole
// load.
glm::vec3 ReadVec3(const json& j) {
    if (!j.is_array() || j.size() < 3) return glm::vec3(0.0f);
    return glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

// The returned type means something only when ok is true; unknown text also returns Float, so the
// caller has to check the flag.
AnimatorControllerParameterType ParseParamType(const std::string& s, bool& ok) {
    ok = true;
    if (s == "float" || s == "Float") return AnimatorControllerParameterType::Float;
    if (s == "int" || s == "Int") return AnimatorControllerParameterType::Int;
    if (s == "bool" || s == "Bool") return AnimatorControllerParameterType::Bool;
    if (s == "trigger" || s == "Trigger") return AnimatorControllerParameterType::Trigger;
    ok = false;
    return AnimatorControllerParameterType::Float;
}

// Follows the same ok contract as ParseParamType, but accepts one spelling for each mode: "If"
// matches and "if" does not.
AnimatorConditionMode ParseMode(const std::string& s, bool& ok) {
    ok = true;
    if (s == "If") return AnimatorConditionMode::If;
    if (s == "IfNot") return AnimatorConditionMode::IfNot;
    if (s == "Greater") return AnimatorConditionMode::Greater;
    if (s == "Less") return AnimatorConditionMode::Less;
    if (s == "Equals") return AnimatorConditionMode::Equals;
    if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
    ok = false;
    return AnimatorConditionMode::If;
}

// Absent fields take the defaults given here, so a bare transition has no exit time, no conditions
// and zero duration. The destination is checked later by FromJson, once all states of the layer
// are known. An unknown mode or a field of the wrong type throws up to FromJson.
AnimatorStateTransition ParseTransition(const json& j) {
    AnimatorStateTransition t;
    t.destinationState = j.value("to", std::string());
    t.hasExitTime = j.value("hasExitTime", false);
    t.exitTime = j.value("exitTime", 1.0f);
    t.hasFixedDuration = j.value("fixedDuration", true);
    t.duration = j.value("duration", 0.0f);
    t.offset = j.value("offset", 0.0f);
    t.canTransitionToSelf = j.value("canTransitionToSelf", false);
    if (j.contains("conditions")) {
        for (const auto& c : j.at("conditions")) {
            AnimatorCondition cond;
            bool ok = false;
            cond.mode = ParseMode(c.value("mode", std::string("If")), ok);
            // A missing mode counts as If and passes; only text that ParseMode does not know gets
            // here.
            if (!ok) throw std::runtime_error("unknown condition mode '" + c.value("mode", std::string()) + "'");
            cond.parameter = c.value("parameter", std::string());
            cond.threshold = c.value("threshold", 0.0f);
            t.conditions.push_back(cond);
        }
    }
    return t;
}

}  // namespace

// Everything runs inside one try block, so a parse error, a wrongly typed field and the explicit
// throws below all end the same way, and the half-built controller is released with its shared
// pointer.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text) {
    try {
        const json root = json::parse(text);
        auto ctrl = std::make_shared<AnimatorController>();
        ctrl->name_ = root.value("name", std::string());
        if (root.contains("clips")) {
            for (const auto& c : root.at("clips")) {
                auto clip = std::make_shared<AnimationClip>(c.value("name", std::string()), c.value("length", 0.0f),
                                                            c.value("loop", false));
                if (c.contains("events")) {
                    for (const auto& e : c.at("events")) {
                        AnimationEvent ev;
                        ev.time = e.value("time", 0.0f);
                        ev.functionName = e.value("function", std::string());
                        ev.stringParameter = e.value("string", std::string());
                        ev.floatParameter = e.value("float", 0.0f);
                        ev.intParameter = e.value("int", 0);
                        // An argument of "event" or "none" settles the choice at once. Without an
                        // argument, the fields present decide, in the order string, int, float: an
                        // event with "int": 3 and "float": 0.5 passes its int. If nothing matches,
                        // ev keeps its initial argument kind.
                        const std::string arg = e.value("argument", std::string());
                        if (arg == "event")
                            ev.argument = AnimationEventArgument::Event;
                        else if (arg == "none")
                            ev.argument = AnimationEventArgument::None;
                        else if (e.contains("string") || arg == "string")
                            ev.argument = AnimationEventArgument::String;
                        else if (e.contains("int") || arg == "int")
                            ev.argument = AnimationEventArgument::Int;
                        else if (e.contains("float") || arg == "float")
                            ev.argument = AnimationEventArgument::Float;
                        clip->AddEvent(ev);
                    }
                }
                if (c.contains("curves")) {
                    for (const auto& cv : c.at("curves")) {
                        BoneCurve curve;
                        curve.path = cv.value("path", std::string());
                        // Each key is a pair of time and vector, such as [0.5, [0, 1, 0]]. A key
                        // with fewer than two elements makes at() throw, while a short vector
                        // reads as zero.
                        for (const auto& k : cv.value("position", json::array())) {
                            curve.positionKeys.emplace_back(k.at(0).get<float>(), ReadVec3(k.at(1)));
                        }
                        for (const auto& k : cv.value("scale", json::array())) {
                            curve.scaleKeys.emplace_back(k.at(0).get<float>(), ReadVec3(k.at(1)));
                        }
                        // The conversion to radians is needed because glm::quat takes them: [0,
                        // 90, 0] becomes a quarter turn about y, with w and y both near 0.707.
                        for (const auto& k : cv.value("rotation", json::array())) {
                            // Euler degrees, as authored.
                            curve.rotationKeys.emplace_back(k.at(0).get<float>(),
                                                            glm::quat(glm::radians(ReadVec3(k.at(1)))));
                        }
                        clip->AddCurve(std::move(curve));
                    }
                }
                ctrl->AddClip(clip);
            }
        }
        if (root.contains("parameters")) {
            for (const auto& p : root.at("parameters")) {
                bool ok = false;
                const auto type = ParseParamType(p.value("type", std::string("float")), ok);
                if (!ok) throw std::runtime_error("unknown parameter type '" + p.value("type", std::string()) + "'");
                auto& param = ctrl->AddParameter(p.value("name", std::string()), type);
                if (p.contains("default")) {
                    // A number fills all three defaults, so 2.7 gives float 2.7, int 2 and bool
                    // true, and the parameter type picks the one that counts. A boolean sets
                    // defaultBool alone. Other kinds of value are ignored.
                    const auto& d = p.at("default");
                    if (d.is_boolean())
                        param.defaultBool = d.get<bool>();
                    else if (d.is_number()) {
                        param.defaultFloat = d.get<float>();
                        // Out of int's range (or not finite) reads as 0 instead of an undefined conversion.
                        const double v = d.get<double>();
                        param.defaultInt = std::isfinite(v) && std::fabs(v) < 2147483647.0 ? static_cast<int>(v) : 0;
                        param.defaultBool = d.get<double>() != 0.0;
                    }
                }
            }
        }
        if (!root.contains("layers") || !root.at("layers").is_array() || root.at("layers").empty()) {
            throw std::runtime_error("a controller needs at least one layer");
        }
        for (const auto& l : root.at("layers")) {
            // This reference points into the controller's layer vector. It stays valid through the
            // loop body because AddLayer runs again only at the start of the next pass.
            auto& layer = ctrl->AddLayer(l.value("name", std::string("Base Layer")), l.value("weight", 1.0f));
            layer.iKPass = l.value("ikPass", false);
            layer.blendingMode = l.value("blending", std::string("override")) == "additive"
                                     ? AnimatorLayerBlendingMode::Additive
                                     : AnimatorLayerBlendingMode::Override;
            for (const auto& s : l.value("states", json::array())) {
                AnimatorState st;
                st.name = s.value("name", std::string());
                const std::string clipName = s.value("clip", std::string());
                if (!clipName.empty()) {
                    st.motion = ctrl->FindClip(clipName);
                    if (!st.motion)
                        throw std::runtime_error("state '" + st.name + "' names unknown clip '" + clipName + "'");
                }
                // A state may have both a clip and a blend tree; playback looks at the tree first
                // when it samples the state.
                if (s.contains("blendTree")) {
                    const auto& bt = s.at("blendTree");
                    BlendTree1D tree;
                    tree.parameter = bt.value("parameter", std::string());
                    for (const auto& ch : bt.value("children", json::array())) {
                        const std::string cn = ch.value("clip", std::string());
                        auto clip = ctrl->FindClip(cn);
                        if (!clip)
                            throw std::runtime_error("blend tree of '" + st.name + "' names unknown clip '" + cn + "'");
                        tree.children.emplace_back(ch.value("threshold", 0.0f), clip);
                    }
                    // Playback uses positions in this list to match weights to clips. Thresholds
                    // 1, 0, 0.5 end up as 0, 0.5, 1, and children with equal thresholds keep their
                    // file order.
                    std::stable_sort(tree.children.begin(), tree.children.end(),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
                    st.blendTree = std::move(tree);
                }
                st.speed = s.value("speed", 1.0f);
                st.speedParameter = s.value("speedParameter", std::string());
                st.tag = s.value("tag", std::string());
                for (const auto& b : s.value("behaviours", json::array()))
                    st.behaviours.push_back(b.get<std::string>());
                for (const auto& t : s.value("transitions", json::array()))
                    st.transitions.push_back(ParseTransition(t));
                layer.states.push_back(std::move(st));
            }
            for (const auto& t : l.value("anyState", json::array()))
                layer.anyStateTransitions.push_back(ParseTransition(t));
            // A named default has to match a state. A layer with no states and no named default is
            // accepted; playback finds no starting state for it and skips it.
            layer.defaultState =
                l.value("defaultState", layer.states.empty() ? std::string() : layer.states.front().name);
            if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0) {
                throw std::runtime_error("default state '" + layer.defaultState + "' is not in layer '" + layer.name +
                                         "'");
            }
            // Runs after all states of the layer are stored, so a transition may name a state that
            // appears later in the file. "Exit" needs no state of its own, because playback sends
            // it to the layer's default state.
            auto checkDest = [&](const AnimatorStateTransition& t) {
                if (t.destinationState != "Exit" && layer.FindState(t.destinationState) < 0) {
                    throw std::runtime_error("transition to unknown state '" + t.destinationState + "' in layer '" +
                                             layer.name + "'");
                }
            };
            for (const auto& st : layer.states)
                for (const auto& t : st.transitions) checkDest(t);
            for (const auto& t : layer.anyStateTransitions) checkDest(t);
        }
        return ctrl;
    } catch (const std::exception& e) {
        // The exceptions of the JSON library derive from std::exception, so parse and type errors
        // arrive here along with the errors thrown above.
        Debug::LogError(std::string("AnimatorController: bad controller data: ") + e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    // A file that cannot be opened is reported with its path. An empty file opens normally and
    // then fails in the parser, so it also yields null.
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("AnimatorController: cannot open '" + path + "'");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromJson(ss.str());
}

}  // namespace engine
