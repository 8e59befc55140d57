#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace mx {

class CurrencyController;
class ProfileManager;

// The read-only face of the player's profile for the match flow's player card: nickname, trophy sum,
// Facebook id, league rank and country. The profile manager and the currency controller are looked up
// on first use and kept; a kept one that has been destroyed is looked up again. Registered in the
// service container at start-up.
class ProfileService {
public:
    ProfileService() = default;

    std::string GetNickname();
    // The displayed trophy sums of MX, SX and FMX added; 0 without a currency controller.
    int GetTrophies();
    std::optional<std::string> GetFacebookID();
    // Nothing while the leagues know no rank.
    std::optional<int> GetRank();
    std::string GetCountry();

private:
    ProfileManager* Profile();
    CurrencyController* Currencies();

    engine::Ref<ProfileManager> _profile;
    engine::Ref<CurrencyController> _currencies;
};

}  // namespace mx
