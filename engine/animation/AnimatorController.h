#pragma once
// The state graph an Animator plays: parameters, layers, states, transitions.
// Built in code through the Add* calls or read from a JSON data file.
#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AnimatorController {
public:
    // Animator.StringToHash: CRC-32 of the text, as a signed int.
    static int StringToHash(const std::string& name);

    // Parses the controller format (see README). Logs and returns null on malformed data.
    static std::shared_ptr<AnimatorController> FromJson(const std::string& text);
    static std::shared_ptr<AnimatorController> Load(const std::string& path);

    const std::string& name() const { return name_; }
    void set_name(const std::string& n) { name_ = n; }

    AnimatorControllerParameter& AddParameter(const std::string& name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(const std::string& name, float weight = 1.0f);
    // Adds a state to a layer (by index); the first state of a layer is its default.
    AnimatorState& AddState(int layer, const std::string& name, std::shared_ptr<AnimationClip> clip = nullptr);
    AnimatorStateTransition& AddTransition(int layer, const std::string& from, const std::string& to);
    AnimatorStateTransition& AddAnyStateTransition(int layer, const std::string& to);
    void AddClip(std::shared_ptr<AnimationClip> clip);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    std::vector<AnimatorControllerLayer>& layers() { return layers_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips_; }
    std::shared_ptr<AnimationClip> FindClip(const std::string& name) const;

private:
    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    static AnimatorStateTransition dummyTransition_;
    static AnimatorState dummyState_;
};

}  // namespace engine
