#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "src/frame/TypeName.h"

namespace mx {

// A machine keyed by the values of an enumeration, holding only the current and the previous value.
// Behaviour is attached from outside: enter and finish listeners per value. Listeners run in the
// order added, on the list as it was when the run started; a listener whose object was destroyed is
// skipped. A listener that throws is logged and the others still run, so one faulty reaction cannot
// leave the order half-changed.
template <class T>
requires std::is_enum_v<T>
class GameStateMachine {
public:
    using Action = engine::Delegate<void()>;

    T CurrentState() const { return currentState; }
    T PreviousState() const { return previousState; }

    // An action is never held twice for one value: re-adding moves it to the end.
    Action AddListener(T value, const Action& action) { return AddTo(conditionEventList, value, action); }
    template <class Target, class Owner>
    Action AddListener(T value, Target* target, void (Owner::*method)()) {
        return AddListener(value, Action(target, method));
    }
    Action AddFinishListener(T value, const Action& action) { return AddTo(conditionFinishEventList, value, action); }
    template <class Target, class Owner>
    Action AddFinishListener(T value, Target* target, void (Owner::*method)()) {
        return AddFinishListener(value, Action(target, method));
    }

    void RemoveListener(T value, const Action& action) { RemoveFrom(conditionEventList, value, action); }
    template <class Target, class Owner>
    void RemoveListener(T value, Target* target, void (Owner::*method)()) {
        RemoveListener(value, Action(target, method));
    }
    void RemoveFinishListener(T value, const Action& action) { RemoveFrom(conditionFinishEventList, value, action); }
    template <class Target, class Owner>
    void RemoveFinishListener(T value, Target* target, void (Owner::*method)()) {
        RemoveFinishListener(value, Action(target, method));
    }

    // Leaves the current value (its finish listeners see it still current), then enters the new one
    // (its enter listeners see it current and the left value as previous). No-op for the same value.
    void ChangeState(T newState) {
        if (newState == currentState) return;
        previousState = currentState;
        Run(conditionFinishEventList, previousState);
        currentState = newState;
        Run(conditionEventList, newState);
    }

    // Leaves the current value and re-enters the previous one, without an equality test.
    void RestorePreviousState() {
        Run(conditionFinishEventList, currentState);
        currentState = previousState;
        Run(conditionEventList, currentState);
    }

private:
    using List = std::vector<Action>;
    using Lists = std::unordered_map<T, std::shared_ptr<List>>;

    static Action AddTo(Lists& lists, T value, const Action& action) {
        if (!action) return action;
        auto& slot = lists[value];
        auto fresh = slot ? std::make_shared<List>(*slot) : std::make_shared<List>();
        std::erase(*fresh, action);
        fresh->push_back(action);
        slot = std::move(fresh);  // copy on write: a run in progress keeps its list
        return action;
    }

    static void RemoveFrom(Lists& lists, T value, const Action& action) {
        const auto it = lists.find(value);
        if (it == lists.end() || !it->second) return;
        auto fresh = std::make_shared<List>(*it->second);
        std::erase(*fresh, action);
        it->second = std::move(fresh);
    }

    static void Run(const Lists& lists, T value) {
        const auto it = lists.find(value);
        if (it == lists.end() || !it->second) return;
        const std::shared_ptr<const List> snapshot = it->second;
        for (const auto& action : *snapshot) {
            try {
                action();
            } catch (const std::exception& e) {
                engine::Debug::LogError("GameStateMachine<" + TypeName<T>() + ">: a listener of state " +
                                        std::to_string(static_cast<long long>(value)) + " failed: " + e.what());
            } catch (...) {
                engine::Debug::LogError("GameStateMachine<" + TypeName<T>() + ">: a listener of state " +
                                        std::to_string(static_cast<long long>(value)) + " failed");
            }
        }
    }

    T currentState{};
    T previousState{};
    Lists conditionEventList;
    Lists conditionFinishEventList;
};

}  // namespace mx
