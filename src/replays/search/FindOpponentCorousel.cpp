/*
 * Plays the popup's part in the opponent search by keeping, for each timed animation, a deadline
 * in game time and a callback. The start methods arm a clip and record the trigger, Update notices
 * the passed deadline, and the matching end method runs the callback. The close buttons are bound
 * once to one replaceable action, so the states change what a press does without touching the
 * buttons.
 */
#include "src/replays/search/FindOpponentCorousel.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/content/GameDictionaryManager.h"
#include "src/frame/AllServices.h"
#include "src/replays/IOpponentAvatars.h"

namespace mx {

void FindOpponentCorousel::Update() {
    const float now = engine::Time::time();
    for (Clip* clip : {&_intro, &_found, &_close}) {
        // The deadline is read afresh for each clip, so a callback that arms or clears a later
        // clip in this list takes effect in the same pass. A negative deadline marks a clip that
        // is not running.
        if (clip->endsAt >= 0.0f && now >= clip->endsAt) {
            clip->endsAt = -1.0f;
            if (clip == &_intro) AnimationInFinished();
            if (clip == &_found) AnimationOpponentFindingCompleted();
            if (clip == &_close) AnimationCloseCompleted();
        }
    }
}

void FindOpponentCorousel::Initialize() {
    if (engine::RawImage* final = OpponentAvatarFinal.Get())
        final->transform()->set_localPosition({0, -avatartHeight, 0});
    // With the default moveTo the first picture starts at y 0 and the second at y -170.39, one
    // picture height apart.
    if (engine::RawImage* first = OpponentAvatar1.Get()) first->transform()->set_localPosition({0, 0, 0});
    if (engine::RawImage* second = OpponentAvatar2.Get()) second->transform()->set_localPosition({0, moveTo, 0});
    speed = StartSpeed;
    speedRate = startSpeedRate;

    AllServices& services = AllServices::Container();
    if (IOpponentAvatars* avatars = services.Single<IOpponentAvatars>(); avatars != nullptr && PlayerAvatar) {
        if (auto picture = avatars->PlayerAvatar()) PlayerAvatar->set_texture(std::move(picture));
    }
    if (CurrencyController* currencies = CurrencyController::Instance(); currencies != nullptr && PlayerTrophies) {
        PlayerTrophies->set_text(std::to_string(currencies->GetViewTrophiesSum()));
    }
    const IRatingSystem* rating = services.Single<IRatingSystem>();
    const GameDictionaryManager* dictionary = GameDictionaryManager::Instance();
    if (rating != nullptr && dictionary != nullptr && dictionary->GameDictionary && PlayerRank) {
        const auto rank = rating->GetCurrentRank();
        // A player without a rank, or a rank without a league entry, leaves the league picture as
        // it was.
        if (const Data::LeagueInfo* league =
                rank ? dictionary->GameDictionary->GetLeagueInfo(static_cast<Rank>(*rank)) : nullptr) {
            PlayerRank->set_sprite(league->Sprite);
        }
    }
    // Initialize may run again on the same popup; without the flag each run would add another
    // listener and one press would run the close action several times.
    if (!_closeButtonsBound) {
        _closeButtonsBound = true;
        for (const engine::Ref<engine::Button>& button : _closeButtons) {
            if (engine::Button* b = button.Get()) b->onClick.Add(this, &FindOpponentCorousel::PressClose);
        }
    }
}

void FindOpponentCorousel::PressClose() {
    // Copied first: the action replaces itself when it changes the state.
    if (std::function<void()> action = _exitCallback) action();
}

void FindOpponentCorousel::SetTrigger(const std::string& trigger) {
    _lastTrigger = trigger;
    engine::Debug::Log("Search popup: " + trigger);
}

// Arming a clip that is still running replaces its callback without calling it and starts the time
// over. Armed at 10.0 s with 0.8 s, the clip ends in the first Update at or after 10.8 s.
void FindOpponentCorousel::Arm(Clip& clip, std::function<void()> callback, float seconds) {
    clip.callback = std::move(callback);
    clip.endsAt = engine::Time::time() + seconds;
}

void FindOpponentCorousel::Finish(Clip& clip) {
    clip.endsAt = -1.0f;
    // The callback is taken out before it runs, so it may arm this same clip again without being
    // wiped afterwards, and a second Finish finds nothing to call.
    std::function<void()> callback = std::move(clip.callback);
    clip.callback = nullptr;
    if (callback) callback();
}

void FindOpponentCorousel::AnimationInStart(const std::string& trigger, std::function<void()> callback) {
    // A new search in a popup still closing from the last one keeps the popup open.
    _close = {};
    Arm(_intro, std::move(callback), IntroSeconds);
    SetTrigger(trigger);
}

void FindOpponentCorousel::AnimationFindingCompleteStart(const std::string& trigger, std::function<void()> callback) {
    Arm(_found, std::move(callback), FoundSeconds);
    SetTrigger(trigger);
}

void FindOpponentCorousel::AnimationCloseStart(const std::string& trigger, std::function<void()> callback) {
    // The intro's end must not lead on into the search once the player closed the popup.
    _intro = {};
    Arm(_close, std::move(callback), CloseSeconds);
    SetTrigger(trigger);
}

void FindOpponentCorousel::AnimationIdleStart(const std::string& trigger) {
    SetTrigger(trigger);
}

void FindOpponentCorousel::AnimationErrorStart(const std::string& trigger, std::function<void()> retry) {
    if (engine::Button* button = tryAgain.Get()) {
        // Each error brings its own retry; the earlier ones are dropped so that one press starts
        // one attempt. With an empty retry the button is left without an action.
        button->onClick.RemoveAll();
        if (retry) button->onClick.Add(std::move(retry));
    }
    SetTrigger(trigger);
}

void FindOpponentCorousel::SetExitCallback(std::function<void()> action) {
    _exitCallback = std::move(action);
}

// Besides the call from Update, this may be called directly to end the intro early: Finish clears
// the deadline too, so Update does not report it again.
void FindOpponentCorousel::AnimationInFinished() {
    Finish(_intro);
}

void FindOpponentCorousel::AnimationOpponentFindingCompleted() {
    Finish(_found);
}

void FindOpponentCorousel::AnimationCloseCompleted() {
    Finish(_close);
}

}  // namespace mx
