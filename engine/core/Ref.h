#pragma once
// Ref<T>: a checked handle to an engine object. It resolves through the object registry and reads as
// empty once the object is destroyed, so it never dangles. Hold these across frames, never raw pointers.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/detail/RefCore.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}  // NOLINT
    Ref(T* obj) noexcept {           // NOLINT: implicit, like assigning a pointer
        if (obj) {
            core_.slot = obj->registrySlot();
            core_.gen = obj->registryGeneration();
        }
        Track();
    }
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) noexcept : core_(other.core()) {  // NOLINT
        Track();
    }
    Ref(const Ref& other) noexcept : core_(other.core_) { Track(); }
    Ref& operator=(const Ref& other) noexcept {
        core_ = other.core_;
        return *this;
    }
    Ref& operator=(T* obj) noexcept { return *this = Ref(obj); }
    ~Ref() {
        if (detail::RemapActive()) detail::UntrackRefForRemap(&core_);
    }

    // The object, or null when empty or destroyed.
    T* Get() const noexcept {
        if (core_.slot == 0) return nullptr;
        return static_cast<T*>(detail::ResolveObject(core_.slot, core_.gen));
    }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    bool IsAlive() const noexcept { return Get() != nullptr; }
    void Reset() noexcept { core_ = {}; }

    // Identity comparison: two Refs are equal when they were made from the same object (or are both unset).
    // A Ref to a destroyed object also equals nullptr.
    template <class U>
    bool operator==(const Ref<U>& o) const noexcept {
        return core_.slot == o.core().slot && core_.gen == o.core().gen;
    }
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }
    bool operator==(const T* p) const noexcept { return Get() == p; }

    const detail::RefCore& core() const noexcept { return core_; }

private:
    void Track() noexcept {
        if (detail::RemapActive()) detail::TrackRefForRemap(&core_);
    }
    detail::RefCore core_;
};

template <class T>
Ref<T> MakeRef(T* obj) {
    return Ref<T>(obj);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return (static_cast<std::size_t>(r.core().slot) << 32) ^ r.core().gen;
    }
};
