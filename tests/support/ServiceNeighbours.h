#pragma once

// For suites that compose only the subsystems they test: the neighbours they do without, registered as
// none, so that resolving them is no wiring fault.
#include <utility>

#include "src/frame/AllServices.h"

namespace mx::test {

template <class... TServices>
void RegisterNone() {
    (AllServices::Container().RegisterSingle<TServices>(nullptr), ...);
}

}  // namespace mx::test

namespace mx::test {

// A suite that changes a neighbour in the middle of a test: the second registration of the type is the
// point of the test, not a wiring fault.
template <class TService, class TObject>
void Reregister(TObject service) {
    AllServices::FaultHandler suites = AllServices::SetFaultHandler({});
    AllServices::Container().RegisterSingle<TService>(std::move(service));
    AllServices::SetFaultHandler(std::move(suites));
}

}  // namespace mx::test
