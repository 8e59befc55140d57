/*
 * Leaves the closing of the popups to the animation's callback while the view exists and does it
 * at once when the view is gone; the sound calls follow straight away, without waiting for the
 * animation.
 */
#include "src/replays/search/CarouselCloseState.h"

#include "src/frame/ui/PopupController.h"
#include "src/replays/search/FindOpponentCorousel.h"
#include "src/replays/search/SearchServices.h"

namespace mx {

void CarouselCloseState::Enter(OpponentExitPayload payload) {
    const auto closeAll = [] {
        if (auto* popups = Singleton<PopupController>::Instance()) popups->CloseAllPopups();
    };
    if (FindOpponentCorousel* view = payload.CarouselValuesContainer.Get()) {
        view->AnimationCloseStart(FindOpponentCorousel::kCloseTrigger, closeAll);
    } else {
        closeAll();
    }
    if (ISearchSounds* sounds = search::Sounds()) {
        sounds->MakeBusQuite("UIVfxLooped", false);
        sounds->MakePlaylistLoud();
    }
}

}  // namespace mx
