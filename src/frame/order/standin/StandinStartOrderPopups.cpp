/*
 * Shows nothing on screen: the calls bump counters, and the offer's callback is kept for someone
 * else to invoke.
 */
#include "src/frame/order/standin/StandinStartOrderPopups.h"

#include <utility>

#include "engine/core/Debug.h"

namespace mx::standin {

void StandinStartOrderPopups::ShowStartTutorialOffer(std::function<void()> yes) {
    ++tutorialOffers;
    // A second offer replaces the first one's callback, and an empty function is kept as it is.
    tutorialOfferYes = std::move(yes);
    engine::Debug::Log("Popups stand-in: tutorial offer");
}

void StandinStartOrderPopups::ShowReturnedLoginToFacebook() {
    ++returnedLoginOffers;
    engine::Debug::Log("Popups stand-in: returned-login offer");
}

void StandinStartOrderPopups::CloseAwaitLogin() {
    ++awaitLoginCloses;
}

}  // namespace mx::standin
