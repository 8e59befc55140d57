#pragma once
// What the root's composition files share: the state of one composed run and the helpers that register a
// service (or a test's replacement of it) and a stand-in. Only app/root includes this.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/root/GameRoot.h"
#include "app/root/Substitutes.h"
#include "src/account/economy/IUtcClock.h"
#include "src/content/tuning/LoadedParametersTuningSource.h"
#include "src/frame/AllServices.h"

namespace mx {
class ITopBarSliders;
}

namespace mx::root {

// What one composed run keeps besides the container: the substitutes, the objects the scenes' views
// borrow, and the stand-ins in use.
struct Composition {
    bool composed = false;
    Substitutes substitutes;
    std::shared_ptr<const IUtcClock> clock;
    std::shared_ptr<ITopBarSliders> topBarSliders;
    std::shared_ptr<LoadedParametersTuningSource> tuning;
    std::vector<GameRoot::StandIn> standIns;
    std::set<Subsystem> only;  // empty: every subsystem
};

Composition& State();

// The root composes this subsystem itself (included, and not replaced by a test).
bool Composing(Subsystem subsystem);
// A test's registrations in place of the subsystem's.
void Substitute(Subsystem subsystem, AllServices& c);

// A service, or the test's replacement of it.
template <class TService>
void Put(AllServices& c, std::shared_ptr<TService> service) {
    const Substitutes& substitutes = State().substitutes;
    c.RegisterSingle<TService>(substitutes.Replaces<TService>() ? substitutes.Replacement<TService>()
                                                                : std::move(service));
}

// The shared object registered under several of its interfaces.
template <class TService, class TImpl>
std::shared_ptr<TService> As(const std::shared_ptr<TImpl>& object) {
    return std::shared_ptr<TService>(object);
}

template <class TService, class TImpl, class... Args>
std::shared_ptr<TService> Make(Args&&... args) {
    return std::shared_ptr<TService>(std::make_shared<TImpl>(std::forward<Args>(args)...));
}

// A stand-in: registered like any service, and named in the list of those in use.
template <class TService, class TImpl>
void StandInFor(Subsystem subsystem, AllServices& c) {
    if (!Composing(subsystem)) return;
    Put<TService>(c, Make<TService, TImpl>());
    if (State().substitutes.Replaces<TService>()) return;
    State().standIns.push_back({subsystem, AllServices::TypeName(typeid(TService))});
}

template <class TService>
void NoneFor(Subsystem subsystem, AllServices& c) {
    if (!Composing(subsystem)) return;
    Put<TService>(c, std::shared_ptr<TService>());
    if (State().substitutes.Replaces<TService>()) return;
    State().standIns.push_back({subsystem, AllServices::TypeName(typeid(TService)) + " (none)"});
}

}  // namespace mx::root
