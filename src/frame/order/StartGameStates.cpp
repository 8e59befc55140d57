/*
 * Maps each start-game state to the text used in the order's log lines. The strings repeat the
 * enumerators' spelling, "Autorize" included, so a renamed state needs its string changed as well.
 */
#include "src/frame/order/StartGameStates.h"

namespace mx {

std::string StartGameStates::Name(StartGameConditions condition) {
    switch (condition) {
        case StartGameConditions::None:
            return "None";
        case StartGameConditions::TutorialsOffer:
            return "TutorialsOffer";
        case StartGameConditions::UpdateBundles:
            return "UpdateBundles";
        case StartGameConditions::FirstProfileAutorize:
            return "FirstProfileAutorize";
        case StartGameConditions::CheckResyncProfileAutorize:
            return "CheckResyncProfileAutorize";
        case StartGameConditions::ReturnedLoginToFbOffer:
            return "ReturnedLoginToFbOffer";
        case StartGameConditions::ReturnedLoginToFbOfferYes:
            return "ReturnedLoginToFbOfferYes";
        case StartGameConditions::ReturnedLoginToFbOfferNo:
            return "ReturnedLoginToFbOfferNo";
        case StartGameConditions::ProfileAutorizeComplete:
            return "ProfileAutorizeComplete";
        case StartGameConditions::RiderSetup:
            return "RiderSetup";
        case StartGameConditions::Complete:
            return "Complete";
    }
    // The switch has no default, which lets compilers warn when a new state lacks a case. A value
    // outside the list falls through to here, so 11 gives "11".
    return std::to_string(static_cast<int>(condition));
}

}  // namespace mx
