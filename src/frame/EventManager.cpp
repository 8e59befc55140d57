/*
 * Finds the listeners by the run-time class of the raised event and runs them through a guard that
 * turns an exception into a logged error and a false result.
 */
#include "src/frame/EventManager.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "src/frame/TypeName.h"

namespace mx {

EventManager& EventManager::Instance() {
    static EventManager instance;
    return instance;
}

bool EventManager::Invoke(const GameEvent& event) {
    const auto it = delegates.find(std::type_index(typeid(event)));
    if (it == delegates.end()) return true;
    // The dispatcher drops dead listeners and holds its own snapshot, so it is built before the
    // emptiness test and stays usable after the entry is erased or a listener changes the list.
    const auto dispatch = it->second->Dispatcher();
    // An entry whose listeners all went with their objects is dropped like an emptied one.
    if (it->second->empty()) delegates.erase(it);
    return dispatch(event);
}

bool EventManager::RunListener(const std::function<void()>& call, const std::type_info& eventType) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("EventManager: a listener of " + DemangledName(eventType) + " failed: " + e.what() +
                                "; the rest of this dispatch is skipped");
    } catch (...) {
        engine::Debug::LogError("EventManager: a listener of " + DemangledName(eventType) +
                                " failed; the rest of this dispatch is skipped");
    }
    return false;
}

}  // namespace mx
