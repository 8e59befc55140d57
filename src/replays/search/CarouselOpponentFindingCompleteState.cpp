/*
 * Charges the entry fee, publishes the match in the loader's static fields and winds the reel down
 * on the opponent. The charge comes first: a refusal returns before GhostData or EntryFeePaid is
 * written. After it, Enter fills the opponent's card, asks the reel to stop and gives the found
 * animation LoadTrack as its callback, while Update keeps stepping the reel so that it can reach
 * its halt.
 */
#include "src/replays/search/CarouselOpponentFindingCompleteState.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/account/currency/CurrencyController.h"
#include "src/content/GameDictionaryManager.h"
#include "src/content/Loader.h"
#include "src/frame/FlagsService.h"
#include "src/frame/popups/PopupsTests.h"
#include "src/frame/ui/PopupController.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/search/AvatarMoveService.h"
#include "src/replays/search/FindOpponentCorousel.h"
#include "src/replays/search/SearchServices.h"

namespace mx {

namespace {

void CloseAllPopups() {
    if (auto* popups = Singleton<PopupController>::Instance()) popups->CloseAllPopups();
}

// The found opponent's race: the popups go and the track scene of the entry's series loads.
void LoadTrack() {
    // Done before the checks, so the search popup is closed even when no track can load.
    CloseAllPopups();
    Loader* loader = Loader::Instance();
    const auto& series = MultiplayerReplaysLoader::TrackLevelInfoStatic;
    if (loader == nullptr || !series) {
        engine::Debug::LogError("Opponent search: no scene loader or no series; the track does not load");
        return;
    }
    loader->LoadTrackScene(series, [] { engine::Debug::Log("Decrease it"); });
}

}  // namespace

int CarouselOpponentFindingCompleteState::EntryFee(int competitionPrize) {
    // std::lround rounds halves away from zero: a prize of 25 gives 12.5 and so a fee of 13.
    return static_cast<int>(std::lround(competitionPrize * 0.5));
}

void CarouselOpponentFindingCompleteState::Enter(OpponentFindingCompletePayload payload) {
    _reel = payload.AvatarMoveService;
    // Reset on each entry, or a refused fee would leave Paid reporting an earlier payment.
    _paid = false;
    const int fee = EntryFee(payload.CompetitionPrize);
    engine::Debug::Log("Pay Entry Fee: " + std::to_string(fee));
    CurrencyController* currencies = CurrencyController::Instance();
    // The coins may have fallen below the fee during the search: then the match fails, uncharged.
    if (currencies == nullptr || !currencies->Coins.Decrease(fee)) {
        engine::Debug::LogError("Opponent search: the entry fee of " + std::to_string(fee) +
                                " coins is refused; the match fails and the coins shop opens");
        CloseAllPopups();
        if (PopupsTests* gate = PopupsTests::Instance()) gate->ShowCoins();
        return;
    }
    _paid = true;
    // The finding state sends on only a reply it found non-null, which this dereference relies on.
    // The static field is also where the who-goes-first panel reads the opponent.
    MultiplayerReplaysLoader::GhostData = *payload.CurrentReplayData;
    MultiplayerReplaysLoader::EntryFeePaid = fee;

    FindOpponentCorousel* view = payload.CarouselValuesContainer.Get();
    const PlayerInfo& opponent = payload.OpponentInfo;
    if (view != nullptr) {
        if (view->OpponentNickname) view->OpponentNickname->set_text(opponent.Nickname);
        if (view->OpponentTrophies) view->OpponentTrophies->set_text(std::to_string(opponent.Trophies));
        const GameDictionaryManager* dictionary = GameDictionaryManager::Instance();
        if (dictionary != nullptr && dictionary->GameDictionary && view->OpponentRank) {
            if (const Data::LeagueInfo* league = dictionary->GameDictionary->GetLeagueInfo(opponent.Rank)) {
                view->OpponentRank->set_sprite(league->Sprite);
            }
        }
        if (IOpponentAvatars* avatars = search::Avatars()) {
            // The finding state has asked for this picture too, but its Exit cancels avatar
            // requests, so it is asked for again; once the final picture is placed, the reel
            // rereads it from OpponentAvatarFinal as it is stepped.
            avatars->SetAvatar(false, opponent.FacebookID, view->OpponentAvatarFinal.Get());
        }
        if (FlagsService* flags = FlagsService::Instance()) flags->SetFlag(view->OpponentFlag.Get(), opponent.Country);
    }
    if (_reel) _reel->StopMoving();
    if (view != nullptr) {
        view->AnimationFindingCompleteStart(FindOpponentCorousel::kFoundTrigger, [] { LoadTrack(); });
    } else {
        LoadTrack();
    }
    if (ISearchSounds* sounds = search::Sounds()) {
        sounds->MakeBusQuite("UIVfxLooped", true);
        sounds->PlaySound("CarouselFoundVFX");
    }
}

void CarouselOpponentFindingCompleteState::Update() {
    if (_reel) _reel->Update();
}

}  // namespace mx
