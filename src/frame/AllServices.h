#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace mx {

// The service container: one instance per service type, keyed by the type named at registration
// (not the run-time type of the object). There is one slot per type, shared by every container
// object. Plain-object services are owned by the container; component services stay owned by their
// scene object and are held by checked reference, so a destroyed component reads as absent rather
// than dangling. Main thread only.
//
// The game's composition root registers every service once. Registering a type a second time (the
// later object still wins) and resolving a type nobody registered (null) are wiring faults: each is
// logged as an error and kept in Faults(), which the tests check. Registering null is a registration.
class AllServices {
public:
    // The one container, created on first access and never replaced.
    static AllServices& Container();

    // A plain object, owned by the container. Null is stored too (Single then yields null).
    template <class TService>
    void RegisterSingle(std::shared_ptr<TService> implementation) {
        auto& slot = Take<TService>();
        slot.owned = std::move(implementation);
        slot.object.Reset();
        slot.guarded = false;
        slot.raw = slot.owned.get();
    }

    // A component (or any engine object), registered under TService, which may be one of its bases.
    template <class TService, class TImpl>
    requires std::derived_from<TImpl, engine::Object> && std::convertible_to<TImpl*, TService*>
    void RegisterSingle(TImpl* component) {
        auto& slot = Take<TService>();
        slot.owned.reset();
        slot.object = engine::Ref<engine::Object>(component);
        slot.guarded = component != nullptr;
        slot.raw = component;
    }

    template <class TService>
    void RegisterSingle(std::nullptr_t) {
        RegisterSingle<TService>(std::shared_ptr<TService>());
    }

    // The registered service, null when none was registered (a fault) or its component was destroyed.
    // Use it at once; ask again next frame instead of keeping the pointer.
    template <class TService>
    TService* Single() const {
        auto& slot = Implementation<TService>::ServiceInstance;
        if (!slot.registered) {
            ReportMissing<TService>();
            return nullptr;
        }
        if (slot.guarded && !slot.object) return nullptr;
        return slot.raw;
    }

    // Shared ownership of a plain-object service (null for components and for nothing registered).
    template <class TService>
    std::shared_ptr<TService> SingleShared() const {
        if (!Implementation<TService>::ServiceInstance.registered) ReportMissing<TService>();
        return Implementation<TService>::ServiceInstance.owned;
    }

    // The wiring faults since the last Clear, one line each, in the order they happened.
    const std::vector<std::string>& Faults() const { return faults_; }
    // The names of the types registered since the last Clear, in registration order.
    const std::vector<std::string>& Registered() const { return registered_; }

    // Forgets every registration and fault: at the end of a run, while the engine still exists (services
    // may hold engine objects), and between tests. Until the next registration, resolving reads as
    // released: null, not a fault (objects going down still ask); a test starts with released false.
    void Clear(bool released = true);

    // A readable name of a service type, for the log.
    static std::string TypeName(const std::type_info& type);

    // Called with each wiring fault after it is logged (the test suites turn it into a failure). Returns
    // the handler it replaces.
    using FaultHandler = std::function<void(const std::string& fault)>;
    static FaultHandler SetFaultHandler(FaultHandler handler);

private:
    AllServices() = default;

    template <class TService>
    struct Slot {
        std::shared_ptr<TService> owned;
        engine::Ref<engine::Object> object;
        TService* raw = nullptr;
        bool guarded = false;  // raw belongs to an engine object and is valid only while it lives
        bool registered = false;
        bool missReported = false;
        bool tracked = false;  // its reset is known to Clear
    };

    template <class TService>
    struct Implementation {
        static inline Slot<TService> ServiceInstance;
    };

    template <class TService>
    static void Track(Slot<TService>& slot) {
        if (slot.tracked) return;
        slot.tracked = true;
        Container().clearers_.push_back([] {
            auto& s = Implementation<TService>::ServiceInstance;
            s.owned.reset();
            s.object.Reset();
            s.raw = nullptr;
            s.guarded = false;
            s.registered = false;
            s.missReported = false;
        });
    }

    template <class TService>
    Slot<TService>& Take() {
        auto& slot = Implementation<TService>::ServiceInstance;
        Track(slot);
        released_ = false;
        if (slot.registered) {
            Fault("registered twice: " + TypeName(typeid(TService)));
        } else {
            registered_.push_back(TypeName(typeid(TService)));
        }
        slot.registered = true;
        return slot;
    }

    template <class TService>
    static void ReportMissing() {
        auto& slot = Implementation<TService>::ServiceInstance;
        if (slot.missReported || Container().released_) return;
        Track(slot);
        slot.missReported = true;
        Container().Fault("resolved but never registered: " + TypeName(typeid(TService)));
    }

    void Fault(std::string text);

    std::vector<std::function<void()>> clearers_;
    FaultHandler faultHandler_;
    std::vector<std::string> faults_;
    std::vector<std::string> registered_;
    bool released_ = false;
};

}  // namespace mx
