#pragma once

#include <functional>

#include "src/frame/order/IStartOrderPopups.h"

namespace mx::standin {

// Records what the start-game order asks of the popups until the popup side registers the real ones.
// Tests press the tutorial offer's yes through `tutorialOfferYes`.
class StandinStartOrderPopups : public IStartOrderPopups {
public:
    void ShowStartTutorialOffer(std::function<void()> yes) override;
    void ShowReturnedLoginToFacebook() override;
    void CloseAwaitLogin() override;

    int tutorialOffers = 0;
    int returnedLoginOffers = 0;
    int awaitLoginCloses = 0;
    std::function<void()> tutorialOfferYes;
};

}  // namespace mx::standin
