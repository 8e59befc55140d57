#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace mx {

// The service container: one instance per service type, keyed by the type named at registration
// (not the run-time type of the object). There is one slot per type, shared by every container
// object. Plain-object services are owned by the container; component services stay owned by their
// scene object and are held by checked reference, so a destroyed component reads as absent rather
// than dangling. Registrations are replaced, never removed. Main thread only.
class AllServices {
public:
    // The one container, created on first access and never replaced.
    static AllServices& Container();

    // A plain object, owned by the container. Null is stored too (Single then yields null).
    template <class TService>
    void RegisterSingle(std::shared_ptr<TService> implementation) {
        auto& slot = Implementation<TService>::ServiceInstance;
        slot.owned = std::move(implementation);
        slot.object.Reset();
        slot.guarded = false;
        slot.raw = slot.owned.get();
    }

    // A component (or any engine object), registered under TService, which may be one of its bases.
    template <class TService, class TImpl>
    requires std::derived_from<TImpl, engine::Object> && std::convertible_to<TImpl*, TService*>
    void RegisterSingle(TImpl* component) {
        auto& slot = Implementation<TService>::ServiceInstance;
        slot.owned.reset();
        slot.object = engine::Ref<engine::Object>(component);
        slot.guarded = component != nullptr;
        slot.raw = component;
    }

    template <class TService>
    void RegisterSingle(std::nullptr_t) {
        RegisterSingle<TService>(std::shared_ptr<TService>());
    }

    // A plain object made only when nothing is registered under TService yet: how each install puts
    // stand-ins into the slots that later subsystems fill with the real thing.
    template <class TService, class TImpl>
    void RegisterSingleWhenAbsent() {
        if (Single<TService>() != nullptr) return;
        RegisterSingle<TService>(std::shared_ptr<TService>(std::make_shared<TImpl>()));
    }

    // The registered service, null when none was registered (or its component was destroyed).
    // Use it at once; ask again next frame instead of keeping the pointer.
    template <class TService>
    TService* Single() const {
        const auto& slot = Implementation<TService>::ServiceInstance;
        if (slot.guarded && !slot.object) return nullptr;
        return slot.raw;
    }

    // Shared ownership of a plain-object service (null for components and for nothing registered).
    template <class TService>
    std::shared_ptr<TService> SingleShared() const {
        return Implementation<TService>::ServiceInstance.owned;
    }

private:
    AllServices() = default;

    template <class TService>
    struct Slot {
        std::shared_ptr<TService> owned;
        engine::Ref<engine::Object> object;
        TService* raw = nullptr;
        bool guarded = false;  // raw belongs to an engine object and is valid only while it lives
    };

    template <class TService>
    struct Implementation {
        static inline Slot<TService> ServiceInstance;
    };
};

}  // namespace mx
