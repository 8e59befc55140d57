/*
 * Holds the state of the composed run and decides for each subsystem whether the root's own
 * registrations or a replacement's apply.
 */
#include "app/root/RootComposition.h"

namespace mx::root {

Composition& State() {
    static Composition state;
    return state;
}

namespace {

bool Included(Subsystem subsystem) {
    const std::set<Subsystem>& only = State().only;
    return only.empty() || only.count(subsystem) != 0;
}

// An entry with an empty function counts as not replaced, so Substitute never calls an empty one.
bool IsReplaced(Subsystem subsystem) {
    const auto& replaced = State().substitutes.subsystems;
    const auto found = replaced.find(subsystem);
    return found != replaced.end() && static_cast<bool>(found->second);
}

}  // namespace

bool Composing(Subsystem subsystem) {
    return Included(subsystem) && !IsReplaced(subsystem);
}

void Substitute(Subsystem subsystem, AllServices& c) {
    if (Included(subsystem) && IsReplaced(subsystem)) State().substitutes.subsystems.at(subsystem)(c);
}

}  // namespace mx::root
