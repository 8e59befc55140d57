#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/Debug.h"
#include "src/frame/IExitableState.h"
#include "src/frame/IPayloadedState.h"
#include "src/frame/IState.h"
#include "src/frame/TypeName.h"

namespace mx {

// A machine of state objects, one per state class, entered by class with or without a payload.
// The deriving machine fills States in its constructor; the objects persist and are re-entered.
class DefaultStateMachine {
public:
    virtual ~DefaultStateMachine() = default;

    template <class TState>
    requires std::derived_from<TState, IState>
    void Enter() {
        if (TState* state = ChangeState<TState>()) state->Enter();
    }

    template <class TState, class TPayload>
    requires std::derived_from<TState, IPayloadedState<TPayload>>
    void Enter(TPayload payload) {
        if (TState* state = ChangeState<TState>()) state->Enter(std::move(payload));
    }

    // Ticks the active state; nothing before the first entry.
    void Update() {
        if (ActiveState != nullptr) ActiveState->Update();
    }

    IExitableState* activeState() const { return ActiveState; }

protected:
    // Registers the state object for its class; a later one for the same class replaces it.
    template <class TState>
    TState* AddState(std::unique_ptr<TState> state) {
        TState* raw = state.get();
        States[std::type_index(typeid(TState))] = std::move(state);
        return raw;
    }

    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> States;
    IExitableState* ActiveState = nullptr;

private:
    // The target is looked up before the active state exits: a class the machine lacks is logged
    // and leaves the machine as it was, with the active state still running.
    template <class TState>
    TState* ChangeState() {
        TState* next = GetState<TState>();
        if (next == nullptr) return nullptr;
        if (ActiveState != nullptr) ActiveState->Exit();
        ActiveState = next;
        return next;
    }

    template <class TState>
    TState* GetState() {
        const auto it = States.find(std::type_index(typeid(TState)));
        if (it == States.end() || it->second == nullptr) {
            engine::Debug::LogError(std::string("DefaultStateMachine: no state object for ") + TypeName<TState>());
            return nullptr;
        }
        auto* state = dynamic_cast<TState*>(it->second.get());
        if (state == nullptr) {
            engine::Debug::LogError(std::string("DefaultStateMachine: the state registered for ") + TypeName<TState>() +
                                    " is of another class");
        }
        return state;
    }
};

}  // namespace mx
