#pragma once
// Script attached to an animator state: told when the state is entered, updated and
// left. Controllers name behaviours by type; each Animator makes its own instances
// from the registry below.
#include "engine/animation/AnimatorStateInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    template <class T>
    static void Register(const std::string& typeName) {
        RegisterFactory(typeName, [] { return std::make_unique<T>(); });
    }
    static void RegisterFactory(const std::string& typeName, Factory f);
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName);
};

}  // namespace engine
