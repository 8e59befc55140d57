/*
 * Keeps the listeners of one event and answers each new one with a call queued on the main-thread
 * dispatcher, instead of calling it inside the subscription.
 */
#include "src/frame/order/standin/StandinBundleCatalogue.h"

#include "engine/core/MainThreadDispatcher.h"

namespace mx::standin {

void StandinBundleCatalogue::AddAllBundlesLoadedListener(const engine::Delegate<void()>& listener) {
    _allBundlesLoaded.Add(listener);
    // The queued call holds only a weak pointer, so it does not keep the catalogue alive; if the
    // catalogue is gone by then, the call does nothing.
    std::weak_ptr<StandinBundleCatalogue> weak = weak_from_this();
    engine::MainThreadDispatcher::Enqueue([weak, listener] {
        auto self = weak.lock();
        // A listener that left meanwhile hears nothing.
        if (self && self->_allBundlesLoaded.Contains(listener)) listener();
    });
}

void StandinBundleCatalogue::RemoveAllBundlesLoadedListener(const engine::Delegate<void()>& listener) {
    _allBundlesLoaded.Remove(listener);
}

void StandinBundleCatalogue::RaiseAllBundlesLoaded() {
    _allBundlesLoaded.Invoke();
}

}  // namespace mx::standin
