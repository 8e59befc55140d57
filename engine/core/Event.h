#pragma once
// Event<Args...>: an invocation list of delegates.
//  - Add appends (a listener added twice is called twice); Remove drops the LAST equal entry.
//  - Invoke works on a snapshot of the list taken when it starts: listeners added or removed during a
//    dispatch take effect from the next one. Listeners whose target object is destroyed are skipped.
//  - Listener exceptions propagate to the caller of Invoke and stop that dispatch (engine callbacks that
//    raise events catch them at the callback boundary).
// Works as a member or as a static (application-wide) event.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class Event {
public:
    using DelegateType = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event& o) : list_(o.list_ ? std::make_shared<List>(*o.list_) : nullptr) {}
    Event& operator=(const Event& o) {
        if (this != &o) list_ = o.list_ ? std::make_shared<List>(*o.list_) : nullptr;
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    DelegateType Add(const DelegateType& d) {
        if (d) Mutable().push_back(d);
        return d;
    }
    template <class T, class U>
    DelegateType Add(T* target, void (U::*method)(Args...)) {
        return Add(DelegateType(target, method));
    }
    // A callable: returns its delegate, the handle to remove it with.
    template <class F, std::enable_if_t<
                           !std::is_same_v<std::decay_t<F>, DelegateType> && std::is_invocable_v<F&, Args...>, int> = 0>
    DelegateType Add(F&& f) {
        return Add(DelegateType::Lambda(std::forward<F>(f)));
    }

    // Removes the last entry equal to `d`; false when there was none.
    bool Remove(const DelegateType& d) {
        if (!list_) return false;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == d) {
                List& l = Mutable();
                l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    template <class T, class U>
    bool Remove(T* target, void (U::*method)(Args...)) {
        return Remove(DelegateType(target, method));
    }
    void RemoveAll() { list_.reset(); }

    void Invoke(Args... args) const {
        std::shared_ptr<List> snapshot = list_;
        if (!snapshot) return;
        for (const DelegateType& d : *snapshot) d(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Unity-style spellings.
    template <class... A>
    auto AddListener(A&&... a) {
        return Add(std::forward<A>(a)...);
    }
    template <class... A>
    bool RemoveListener(A&&... a) {
        return Remove(std::forward<A>(a)...);
    }
    void RemoveAllListeners() { RemoveAll(); }

    Event& operator+=(const DelegateType& d) {
        Add(d);
        return *this;
    }
    Event& operator-=(const DelegateType& d) {
        Remove(d);
        return *this;
    }

    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    bool empty() const { return Count() == 0; }
    bool Contains(const DelegateType& d) const {
        if (!list_) return false;
        for (const DelegateType& x : *list_)
            if (x == d) return true;
        return false;
    }

private:
    using List = std::vector<DelegateType>;
    // Copy-on-write: a dispatch in progress keeps its snapshot.
    List& Mutable() {
        if (!list_)
            list_ = std::make_shared<List>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<List>(*list_);
        return *list_;
    }
    std::shared_ptr<List> list_;
};

}  // namespace engine
