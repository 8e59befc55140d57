/*
 * Passes each low-refill offer to the scene's popup gate, which may still drop it itself.
 */
#include "src/frame/popups/PopupsRefillGate.h"

#include <string>

#include "engine/core/Debug.h"
#include "src/frame/popups/PopupsTests.h"

namespace mx {

namespace {

// The gate is looked up anew for each request, so none is held across scene changes; null tells
// the caller to do nothing.
PopupsTests* Gate(const char* what) {
    PopupsTests* gate = PopupsTests::Instance();
    if (gate == nullptr) {
        engine::Debug::LogWarning(std::string("Popup gate: no PopupsTests in the loaded scenes; the low ") + what +
                                  " message is dropped");
    }
    return gate;
}

}  // namespace

void PopupsRefillGate::ShowEnergy() {
    if (PopupsTests* gate = Gate("energy")) gate->ShowEnergy();
}

void PopupsRefillGate::ShowFuel() {
    if (PopupsTests* gate = Gate("fuel")) gate->ShowFuel();
}

}  // namespace mx
