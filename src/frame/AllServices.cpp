/*
 * Holds the untyped half of the container: the single instance, the reset of all tracked slots,
 * and the logging and recording of wiring faults.
 */
#include "src/frame/AllServices.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Debug.h"

namespace mx {

AllServices& AllServices::Container() {
    static AllServices container;
    return container;
}

void AllServices::Clear(bool released) {
    // A copy: a released service's destructor may touch a slot that was not tracked yet.
    const std::vector<std::function<void()>> clearers = clearers_;
    // The clearers_ list itself is kept: a slot stays tracked after its reset and would not be
    // added again.
    for (const auto& clear : clearers) clear();
    faults_.clear();
    registered_.clear();
    released_ = released;
}

std::string AllServices::TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    // The demangler allocates this buffer with malloc, so it is freed here; free accepts null.
    std::free(readable);
    return name;
}

AllServices::FaultHandler AllServices::SetFaultHandler(FaultHandler handler) {
    FaultHandler previous = std::move(Container().faultHandler_);
    Container().faultHandler_ = std::move(handler);
    return previous;
}

void AllServices::Fault(std::string text) {
    engine::Debug::LogError("Services: " + text);
    faults_.push_back(text);
    if (faultHandler_) faultHandler_(text);
}

}  // namespace mx
