/*
 * Carries the search's data from state to state: the popup reference goes into every step after
 * the launch, and the avatar mover and competition details accompany it where needed.
 */
#pragma once
// What each state of the opponent search is entered with.
#include <memory>

#include "engine/core/Ref.h"
#include "src/replays/CompetitionInfo.h"
#include "src/replays/PlayerInfo.h"
#include "src/replays/ReplayData.h"

namespace mx {

class AvatarMoveService;
class FindOpponentCorousel;

struct OpponentFindingLaunchPayload {
    // The type is written with mx:: because the member takes the same name and would otherwise
    // hide it.
    mx::PlayerInfo PlayerInfo;
    mx::CompetitionInfo CompetitionInfo;
};

struct OpponentFindingStartPayload {
    engine::Ref<FindOpponentCorousel> CarouselValuesContainer;
    // Shared ownership keeps the mover alive while a payload holds it.
    std::shared_ptr<mx::AvatarMoveService> AvatarMoveService;
    mx::CompetitionInfo CompetitionInfo;
};

struct OpponentFindingCompletePayload {
    mx::PlayerInfo OpponentInfo;
    engine::Ref<FindOpponentCorousel> CarouselValuesContainer;
    std::shared_ptr<mx::AvatarMoveService> AvatarMoveService;
    std::shared_ptr<ReplayData> CurrentReplayData;
    int CompetitionPrize = 0;
};

struct OpponentExitPayload {
    engine::Ref<FindOpponentCorousel> CarouselValuesContainer;
};

}  // namespace mx
