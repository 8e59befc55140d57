/*
 * Opens the search popup, fills the player's side and builds the reel, then leaves the next move
 * to callbacks: the intro's leads to the finding state, the exit callback to the close state. Both
 * lock a machine handle first and do nothing when the machine is gone. The reel is shared: Update
 * steps it here during the intro, and the finding state receives the same object and steps it on.
 */
#include "src/replays/search/CarouselLaunchState.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/content/GameDictionaryManager.h"
#include "src/frame/FlagsService.h"
#include "src/frame/ui/PopupController.h"
#include "src/replays/search/AvatarMoveService.h"
#include "src/replays/search/CarouselCloseState.h"
#include "src/replays/search/CarouselOpponentFindingStartState.h"
#include "src/replays/search/FindOpponentCorousel.h"
#include "src/replays/search/SearchServices.h"

namespace mx {

void CarouselLaunchState::Enter(OpponentFindingLaunchPayload payload) {
    auto* popups = Singleton<PopupController>::Instance();
    FindOpponentCorousel* view =
        popups == nullptr
            ? nullptr
            : popups->ShowPopup<OpponentFindingLaunchPayload, FindOpponentCorousel>(
                  PopupInfo<FindOpponentCorousel>(popups->GetPopupByType(PopupType::FindOpponentCarousele1V1), false),
                  payload);
    _view = view;
    // Leaving here creates no reel and starts no intro, so nothing leads on to the finding state.
    if (view == nullptr) {
        engine::Debug::LogError("Opponent search: the search popup does not open; no search starts");
        return;
    }
    view->Initialize();
    FindOpponentCarouselStateMachine::Handle machine = _machine;
    engine::Ref<FindOpponentCorousel> viewRef(view);
    view->SetExitCallback([machine, viewRef] {
        if (auto m = machine.lock()) (*m)->Enter<CarouselCloseState, OpponentExitPayload>({viewRef});
    });
    // The reel takes its own copies of the speed, textures and height; later changes to the view's
    // fields do not reach it.
    _reel = std::make_shared<AvatarMoveService>(view->OpponentAvatar1.Get(), view->OpponentAvatar2.Get(), view->speed,
                                                view->speedRate, view->AllTextures, view->avatartHeight,
                                                view->OpponentAvatarFinal.Get());

    const PlayerInfo& card = payload.PlayerInfo;
    // The player's own name and social id stay out of the log.
    engine::Debug::Log("Player Profile is: " + std::to_string(card.Trophies) + " " + card.Country + " " +
                       std::to_string(static_cast<int>(card.Rank)));
    if (view->PlayerNickname) view->PlayerNickname->set_text(card.Nickname);
    if (view->PlayerTrophies) view->PlayerTrophies->set_text(std::to_string(card.Trophies));
    const GameDictionaryManager* dictionary = GameDictionaryManager::Instance();
    // The sprite stays as it was unless the dictionary is loaded and has a league for this rank.
    if (dictionary != nullptr && dictionary->GameDictionary && view->PlayerRank) {
        if (const Data::LeagueInfo* league = dictionary->GameDictionary->GetLeagueInfo(card.Rank)) {
            view->PlayerRank->set_sprite(league->Sprite);
        }
    }
    if (IOpponentAvatars* avatars = search::Avatars())
        avatars->SetAvatar(true, card.FacebookID, view->PlayerAvatar.Get());
    if (FlagsService* flags = FlagsService::Instance()) flags->SetFlag(view->PlayerFlag.Get(), card.Country);
    if (view->RacePrize) view->RacePrize->set_text(std::to_string(payload.CompetitionInfo.CompetitionPrize));

    // The callback may run after Enter has returned, so it captures copies and not the payload;
    // passing the same reel keeps its positions and rate across the change of state.
    std::shared_ptr<AvatarMoveService> reel = _reel;
    CompetitionInfo competition = payload.CompetitionInfo;
    view->AnimationInStart(FindOpponentCorousel::kStartTrigger, [machine, viewRef, reel, competition] {
        if (auto m = machine.lock()) {
            (*m)->Enter<CarouselOpponentFindingStartState, OpponentFindingStartPayload>({viewRef, reel, competition});
        }
    });
    if (ISearchSounds* sounds = search::Sounds()) {
        sounds->PlaySound("CarouselLoop");
        sounds->MakeBusLoud("UIVfxLooped");
        sounds->MakePlaylistQuite();
    }
}

FindOpponentCorousel* CarouselLaunchState::View() const {
    return _view.Get();
}

void CarouselLaunchState::Update() {
    if (_reel) _reel->Update();
}

// The finding state binds its own exit callback on entering, so this must run before that Enter or
// it would wipe the new one.
void CarouselLaunchState::Exit() {
    if (FindOpponentCorousel* view = _view.Get()) view->SetExitCallback(nullptr);
}

}  // namespace mx
