#pragma once
// Delegate<void(Args...)>: a comparable callable.
//  - Member delegates compare by target identity and member function; a freshly built delegate for the
//    same method of the same object equals an earlier one. Targets that are engine Objects are held by
//    Ref, so a destroyed target is skipped, never called through a dangling pointer.
//  - Function delegates compare by function pointer.
//  - Lambda delegates compare equal only to copies of themselves (keep the returned delegate to remove
//    it), or by an explicit (owner, key) pair with Keyed().
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {
std::uint64_t NextDelegateKey() noexcept;
std::uint64_t HashKey(std::string_view key) noexcept;
}  // namespace detail

template <class Sig>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    Delegate() = default;

    template <class T, class U, std::enable_if_t<std::is_base_of_v<U, T>, int> = 0>
    Delegate(T* target, void (U::*method)(Args...)) {
        BindMember<T>(target, method);
    }
    template <class T, class U, std::enable_if_t<std::is_base_of_v<U, T>, int> = 0>
    Delegate(T* target, void (U::*method)(Args...) const) {
        BindMember<T>(target, method);
    }

    static Delegate Function(void (*fn)(Args...)) {
        Delegate d;
        static_assert(sizeof(fn) <= kMethodBytes);
        std::memcpy(d.method_, &fn, sizeof(fn));
        d.kind_ = Kind::Function;
        d.invoker_ = [](const Delegate& self, Args... args) {
            void (*f)(Args...);
            std::memcpy(&f, self.method_, sizeof(f));
            f(args...);
        };
        return d;
    }

    // Unique identity: equal only to copies of the returned delegate.
    template <class F>
    static Delegate Lambda(F&& f) {
        return MakeFn(nullptr, detail::NextDelegateKey(), std::forward<F>(f));
    }
    // Skipped (and reads as not alive) once `owner` is destroyed.
    template <class F>
    static Delegate Lambda(const Object* owner, F&& f) {
        Delegate d = MakeFn(nullptr, detail::NextDelegateKey(), std::forward<F>(f));
        d.targetRef_ = Ref<Object>(const_cast<Object*>(owner));
        d.hasObjectTarget_ = owner != nullptr;
        return d;
    }
    // Equal to every delegate keyed with the same owner pointer and key text.
    template <class F>
    static Delegate Keyed(const void* owner, std::string_view key, F&& f) {
        return MakeFn(owner, detail::HashKey(key), std::forward<F>(f));
    }

    // Calls the target; does nothing when empty or when the target object is destroyed.
    void operator()(Args... args) const {
        if (invoker_ && IsAlive()) invoker_(*this, args...);
    }
    void Invoke(Args... args) const { (*this)(args...); }

    bool IsAlive() const { return !hasObjectTarget_ || targetRef_.Get() != nullptr; }
    explicit operator bool() const { return invoker_ != nullptr; }
    // The resolved engine-object target, or null.
    Object* target() const { return targetRef_.Get(); }

    bool operator==(const Delegate& o) const {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
            case Kind::Member:
                return invoker_ == o.invoker_ && rawTarget_ == o.rawTarget_ && targetRef_ == o.targetRef_ &&
                       std::memcmp(method_, o.method_, kMethodBytes) == 0;
            case Kind::Function:
                return std::memcmp(method_, o.method_, kMethodBytes) == 0;
            case Kind::Callable:
                return rawTarget_ == o.rawTarget_ && key_ == o.key_;
            case Kind::None:
                break;
        }
        return true;
    }

private:
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);
    enum class Kind : std::uint8_t { None, Member, Function, Callable };
    using Invoker = void (*)(const Delegate&, Args...);

    template <class T, class M>
    void BindMember(T* target, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member function pointer too large");
        kind_ = Kind::Member;
        std::memcpy(method_, &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, T>) {
            targetRef_ = Ref<Object>(static_cast<Object*>(target));
            hasObjectTarget_ = target != nullptr;
            invoker_ = [](const Delegate& self, Args... args) {
                M m;
                std::memcpy(&m, self.method_, sizeof(M));
                T* t = static_cast<T*>(self.targetRef_.Get());
                if (t) (t->*m)(args...);
            };
        } else {
            rawTarget_ = target;
            invoker_ = [](const Delegate& self, Args... args) {
                M m;
                std::memcpy(&m, self.method_, sizeof(M));
                T* t = static_cast<T*>(const_cast<void*>(self.rawTarget_));
                if (t) (t->*m)(args...);
            };
        }
    }

    template <class F>
    static Delegate MakeFn(const void* owner, std::uint64_t key, F&& f) {
        Delegate d;
        d.kind_ = Kind::Callable;
        d.rawTarget_ = owner;
        d.key_ = key;
        d.fn_ = std::function<void(Args...)>(std::forward<F>(f));
        d.invoker_ = [](const Delegate& self, Args... args) {
            if (self.fn_) self.fn_(args...);
        };
        return d;
    }

    Invoker invoker_ = nullptr;
    Ref<Object> targetRef_;
    const void* rawTarget_ = nullptr;
    alignas(void*) unsigned char method_[kMethodBytes] = {};
    std::uint64_t key_ = 0;
    std::function<void(Args...)> fn_;
    Kind kind_ = Kind::None;
    bool hasObjectTarget_ = false;
};

}  // namespace engine
