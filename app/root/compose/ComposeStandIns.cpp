#include "app/root/compose/Compose.h"

#include <string>

#include "app/root/RootComposition.h"
#include "src/rewards/standin/StandinInappShop.h"
#include "engine/core/Debug.h"
#include "src/frame/AllServices.h"
#include "src/frame/popups/ICurrencyShopGate.h"

namespace mx::root {

// Every stand-in of the game, for the subsystems (or their parts) that are not built yet. The code that
// builds one replaces its lines here with the real services and deletes its stand-ins.
void ComposeStandIns(AllServices& c) {
    using S = Subsystem;
    if (Composing(S::Rewards)) {
        StandInFor<ICurrencyShopGate, standin::StandinCurrencyShop>(S::Rewards, c);
        standin::StandinCurrencyShop::RegisterTemplate();
    }
}

void LogStandIns() {
    std::string line = "Stand-ins in use:";
    const char* last = nullptr;
    for (const GameRoot::StandIn& standIn : State().standIns) {
        const char* name = GameRoot::SubsystemName(standIn.subsystem);
        line += name != last ? std::string(last == nullptr ? " " : "; ") + name + ": " : std::string(", ");
        line += standIn.service;
        last = name;
    }
    engine::Debug::Log(line);
}

}  // namespace mx::root
