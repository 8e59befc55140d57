/*
 * Counts nested scopes on the runtime and flushes the queued wakes when the count returns to zero;
 * without a runtime, scopes do nothing.
 */
#include "engine/core/BuildScope.h"

#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

BuildScope::BuildScope() {
    if (detail::RuntimeImpl* rt = detail::Impl()) ++rt->buildDepth;
}

BuildScope::~BuildScope() {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt || rt->buildDepth == 0) return;
    if (--rt->buildDepth == 0) rt->FlushWakes();
}

bool BuildScope::active() {
    detail::RuntimeImpl* rt = detail::Impl();
    return rt && rt->buildDepth > 0;
}

}  // namespace engine
