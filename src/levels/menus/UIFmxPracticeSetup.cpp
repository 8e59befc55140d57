/*
 * Reads the FMX practice fuel cost again on each enable and writes it behind a minus sign, so 5
 * reads "-5".
 */
#include "src/levels/menus/UIFmxPracticeSetup.h"

#include <string>

#include "src/account/economy/CurrenciesCostsHolder.h"

namespace mx {

void UIFmxPracticeSetup::OnEnable() {
    if (engine::Text* fuel = _fuelCost.Get()) {
        fuel->set_text("-" + std::to_string(CurrenciesCostsHolder::RaceFuelCost(PlayMode::Multiplayer,
                                                                                LevelDisciplineMode::FMX, true)));
    }
}

}  // namespace mx
