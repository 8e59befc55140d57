#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "src/frame/GameEvent.h"

namespace mx {

// The typed publish/subscribe bus for application-wide notifications. Listeners subscribe per event
// class and run synchronously, in the order added, on the raising thread (the main thread), only for
// events of exactly that class. Main thread only; no lock.
class EventManager {
public:
    template <class T>
    using EventDelegate = engine::Delegate<void(const T&)>;

    static EventManager& Instance();

    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Appends the listener (a listener added twice is called twice). Returns it, the handle to remove
    // a lambda listener with.
    template <class T>
    requires std::derived_from<T, GameEvent> EventDelegate<T> AddListener(const EventDelegate<T>& listener) {
        if (!listener) return listener;
        auto& entry = EntryFor<T>();
        entry.Mutable().push_back(listener);
        return listener;
    }
    template <class T, class Target, class Owner>
    requires std::derived_from<T, GameEvent> EventDelegate<T> AddListener(Target* target,
                                                                          void (Owner::*method)(const T&)) {
        return AddListener<T>(EventDelegate<T>(target, method));
    }

    // Removes the last equal listener; the entry goes when none is left.
    template <class T>
    requires std::derived_from<T, GameEvent>
    void RemoveListener(const EventDelegate<T>& listener) {
        const auto it = delegates.find(std::type_index(typeid(T)));
        if (it == delegates.end()) return;
        auto& entry = static_cast<Entry<T>&>(*it->second);
        auto& list = *entry.list;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == listener) {
                auto& mutableList = entry.Mutable();
                mutableList.erase(mutableList.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        if (entry.list->empty()) delegates.erase(it);
    }
    template <class T, class Target, class Owner>
    requires std::derived_from<T, GameEvent>
    void RemoveListener(Target* target, void (Owner::*method)(const T&)) {
        RemoveListener<T>(EventDelegate<T>(target, method));
    }

    // Calls the listeners of the event's run-time class on the list as it was when the call started.
    // Listeners whose object was destroyed are skipped and dropped. A listener that throws stops the
    // rest of this dispatch; the fault is logged and the raiser sees false, never the exception.
    bool Invoke(const GameEvent& event);

    // Live listeners registered for T (for diagnostics and tests).
    template <class T>
    int ListenerCount() const {
        const auto it = delegates.find(std::type_index(typeid(T)));
        if (it == delegates.end()) return 0;
        int n = 0;
        for (const auto& d : *static_cast<const Entry<T>&>(*it->second).list) n += d.IsAlive() ? 1 : 0;
        return n;
    }

private:
    struct EntryBase {
        virtual ~EntryBase() = default;
        // A call that runs the listeners of a snapshot; it stays valid if the entry goes meanwhile.
        virtual std::function<bool(const GameEvent&)> Dispatcher() = 0;
        virtual bool empty() const = 0;
    };

    template <class T>
    struct Entry final : EntryBase {
        using List = std::vector<EventDelegate<T>>;
        std::shared_ptr<List> list = std::make_shared<List>();

        // Copy on write, so a dispatch in progress keeps the list it started with.
        List& Mutable() {
            if (list.use_count() > 1) list = std::make_shared<List>(*list);
            return *list;
        }

        bool empty() const override { return list->empty(); }

        std::function<bool(const GameEvent&)> Dispatcher() override {
            std::erase_if(Mutable(), [](const EventDelegate<T>& d) { return !d.IsAlive(); });
            std::shared_ptr<const List> snapshot = list;
            return [snapshot](const GameEvent& event) {
                const auto& typed = static_cast<const T&>(event);
                for (const auto& listener : *snapshot) {
                    if (!RunListener([&] { listener(typed); }, typeid(T))) return false;
                }
                return true;
            };
        }
    };

    template <class T>
    Entry<T>& EntryFor() {
        auto& slot = delegates[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Entry<T>>();
        return static_cast<Entry<T>&>(*slot);
    }

    // Runs one listener; false (after logging) when it threw.
    static bool RunListener(const std::function<void()>& call, const std::type_info& eventType);

    std::unordered_map<std::type_index, std::unique_ptr<EntryBase>> delegates;
};

}  // namespace mx
