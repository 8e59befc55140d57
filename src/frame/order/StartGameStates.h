#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Holder of the start-game order's vocabulary; the component itself has no members.
class StartGameStates : public engine::MonoBehaviour {
public:
    // The states of the start-game order, from a new menu visit to a usable menu. The numbers are
    // part of the vocabulary other subsystems log and compare.
    enum class StartGameConditions {
        None = 0,
        TutorialsOffer = 1,
        UpdateBundles = 2,
        FirstProfileAutorize = 3,
        CheckResyncProfileAutorize = 4,
        ReturnedLoginToFbOffer = 5,
        ReturnedLoginToFbOfferYes = 6,
        ReturnedLoginToFbOfferNo = 7,
        ProfileAutorizeComplete = 8,
        RiderSetup = 9,
        Complete = 10,
    };

    // The value's name ("Complete"), or its number for a value outside the list.
    static std::string Name(StartGameConditions condition);
};

}  // namespace mx
