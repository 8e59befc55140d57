/*
 * Keeps a registry of factories by type name and makes behaviours from it, with a mutex guarding
 * the map.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/core/Debug.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
    // Built on first use, so registration during static initialization finds a live map.
    static std::map<std::string, StateMachineBehaviour::Factory> f;
    return f;
}
}  // namespace

void StateMachineBehaviour::RegisterFactory(const std::string& typeName, Factory f) {
    std::lock_guard lock(g_mutex);
    // Registering a name again replaces its factory.
    Factories()[typeName] = std::move(f);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& typeName) {
    Factory f;
    {
        // The factory is copied out and called after the lock is released, so it may use the
        // registry itself without deadlock.
        std::lock_guard lock(g_mutex);
        auto it = Factories().find(typeName);
        if (it != Factories().end()) f = it->second;
    }
    if (!f) {
        Debug::LogError("StateMachineBehaviour: no behaviour type '" + typeName + "' is registered");
        return nullptr;
    }
    return f();
}

}  // namespace engine
