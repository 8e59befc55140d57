/*
 * Merges a burst of close requests into one delayed BundleUnpacker::CloseUnused: calls at 0 and
 * 0.3 s close once, at about 0.8 s.
 */
#include "src/content/holders/ClearAssetBundlesCache.h"

#include "engine/core/Waits.h"
#include "src/content/holders/BundleUnpacker.h"

namespace mx {

void ClearAssetBundlesCache::Awake() {
    Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this);
}

void ClearAssetBundlesCache::Clear() {
    if (_clearHandler) StopCoroutine(_clearHandler);
    _clearHandler = StartCoroutine(CloseRoutine());
}

engine::Routine ClearAssetBundlesCache::CloseRoutine() {
    co_await engine::WaitForSeconds(CloseDelay);
    BundleUnpacker::CloseUnused();
    // Forgets the finished routine, so the next Clear has nothing to stop.
    _clearHandler = engine::Coroutine();
}

}  // namespace mx
