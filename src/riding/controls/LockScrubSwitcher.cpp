/*
 * Looks up once, on waking, whether the chosen whip is owned, and sets the switch's visibility and
 * the stored mode from that.
 */
#include "src/riding/controls/LockScrubSwitcher.h"

#include "engine/core/GameObject.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/riding/ITrickAvailability.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

bool LockScrubSwitcher::CheckCurrentWhip() {
    const std::shared_ptr<const ITrickAvailability> tricks = UIGameInputHandler::TrickAvailability();
    if (!tricks) return false;
    // The stored number is a place within the whip category, so it is first turned into a
    // catalogue index; a negative index counts as not bought.
    const int index = tricks->GetTrickIndexByCategory(PrefsHelper::GetInt(CurrentWhipKey, 0), WhipCategory);
    return index >= 0 && tricks->CheckTrick(index);
}

void LockScrubSwitcher::Awake() {
    const bool bought = CheckCurrentWhip();
    if (engine::GameObject* s = _swither.Get()) s->SetActive(bought);
    if (!bought && PrefsHelper::GetInt(PrefsKeys::ScrubWhipSwitcher, 0) == 1)
        PrefsHelper::SetInt(PrefsKeys::ScrubWhipSwitcher, 0);
}

}  // namespace mx
