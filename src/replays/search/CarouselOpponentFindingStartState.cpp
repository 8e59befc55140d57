/*
 * Runs the search for an opponent, attempt by attempt, and passes a find on to the complete state.
 * StartAttempt binds the exit callback, shows the idle animation and starts the finder, whose
 * reply comes to OnResult. A failed reply pauses the reel and offers a retry that calls
 * StartAttempt again; a found one starts a timed coroutine that enters the complete state.
 * _payload is kept as a member because retries and Update go on using it. Exit withdraws what may
 * still be open: the request, the wait, the avatar requests and the view's callbacks.
 */
#include "src/replays/search/CarouselOpponentFindingStartState.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/ui/Button.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayFindingService.h"
#include "src/replays/search/AvatarMoveService.h"
#include "src/replays/search/CarouselCloseState.h"
#include "src/replays/search/CarouselOpponentFindingCompleteState.h"
#include "src/replays/search/FindOpponentCorousel.h"
#include "src/replays/search/SearchServices.h"

namespace mx {

namespace {

// The pause between the found reply and the complete state (the reel keeps turning meanwhile).
engine::Routine WaitThenComplete(FindOpponentCarouselStateMachine::Handle machine,
                                 OpponentFindingCompletePayload payload) {
    // The payload is a by-value parameter and so lives in the coroutine's own frame across the
    // wait, independent of the state's _payload.
    co_await engine::WaitForSeconds(CarouselOpponentFindingStartState::kFoundWaitSeconds);
    if (auto m = machine.lock()) {
        (*m)->Enter<CarouselOpponentFindingCompleteState, OpponentFindingCompletePayload>(std::move(payload));
    }
}

}  // namespace

CarouselOpponentFindingStartState::CarouselOpponentFindingStartState(FindOpponentCarouselStateMachine::Handle machine,
                                                                     std::unique_ptr<ReplayFindingService> finder,
                                                                     SteproutineRunnerService* runner)
    : _machine(std::move(machine)), _finder(std::move(finder)), _runner(runner) {}

// Defined here, where ReplayFindingService is a complete type, as unique_ptr needs in order to
// destroy it.
CarouselOpponentFindingStartState::~CarouselOpponentFindingStartState() = default;

void CarouselOpponentFindingStartState::Enter(OpponentFindingStartPayload payload) {
    _payload = std::move(payload);
    StartAttempt();
}

// The flag is fixed in the callback, so each change of outcome needs a new binding: false when an
// attempt starts, true when it has found nobody. Without a loader instance the second case also
// ends in the close state.
void CarouselOpponentFindingStartState::BindClose(bool foundNobody) {
    FindOpponentCorousel* view = _payload.CarouselValuesContainer.Get();
    if (view == nullptr) return;
    FindOpponentCarouselStateMachine::Handle machine = _machine;
    engine::Ref<FindOpponentCorousel> viewRef = _payload.CarouselValuesContainer;
    // Leaving after a search that found nobody is the match entry's cancel: it notes that no opponent
    // was found and reopens the discipline's divisions.
    view->SetExitCallback([machine, viewRef, foundNobody] {
        MultiplayerReplaysLoader* entry = foundNobody ? MultiplayerReplaysLoader::Instance() : nullptr;
        if (entry != nullptr) {
            entry->CancelFind();
        } else if (auto m = machine.lock()) {
            (*m)->Enter<CarouselCloseState, OpponentExitPayload>({viewRef});
        }
    });
}

void CarouselOpponentFindingStartState::StartAttempt() {
    ++_attempts;
    // On a retry this replaces the cancel action that the failed attempt bound.
    BindClose(false);
    if (FindOpponentCorousel* view = _payload.CarouselValuesContainer.Get()) {
        view->AnimationIdleStart(FindOpponentCorousel::kIdleTrigger);
    }
    // The state outlives its attempts (the machine owns both), and Exit cancels an open one.
    _finder->StartFinding([this](std::shared_ptr<ReplayData> data) { OnResult(std::move(data)); },
                          _payload.CompetitionInfo);
}

void CarouselOpponentFindingStartState::OnResult(std::shared_ptr<ReplayData> data) {
    FindOpponentCorousel* view = _payload.CarouselValuesContainer.Get();
    if (!data || !data->OpponentInfo) {
        engine::Debug::Log("Opponent search: no opponent in this attempt; the error view offers a retry");
        if (view != nullptr) {
            view->AnimationErrorStart(FindOpponentCorousel::kErrorTrigger, [this] {
                StartAttempt();
                if (_payload.AvatarMoveService) _payload.AvatarMoveService->Resume();
            });
        }
        // Update goes on calling the reel, which returns at once while paused; the retry action
        // above resumes it where it stood.
        if (_payload.AvatarMoveService) _payload.AvatarMoveService->Pause();
        BindClose(true);
        return;
    }
    const PlayerInfo& opponent = *data->OpponentInfo;
    engine::Debug::Log("Opponent is: " + opponent.Nickname + " " + std::to_string(opponent.Trophies) + " " +
                       opponent.Country + " " + std::to_string(static_cast<int>(opponent.Rank)) + " " +
                       opponent.FacebookID);
    if (IOpponentAvatars* avatars = search::Avatars(); avatars != nullptr && view != nullptr) {
        avatars->SetAvatar(false, opponent.FacebookID, view->OpponentAvatarFinal.Get());
    }
    // opponent refers into the ReplayData that data owns; the move passes on the pointer and not
    // the object, so the reference stays valid.
    OpponentFindingCompletePayload next{opponent, _payload.CarouselValuesContainer, _payload.AvatarMoveService,
                                        std::move(data), _payload.CompetitionInfo.CompetitionPrize};
    if (SteproutineRunnerService* runner = _runner.Get()) {
        // The routine runs on the service and not on this state, so _wait is the handle Exit needs
        // to stop it.
        _wait = runner->StartCoroutine(WaitThenComplete(_machine, std::move(next)));
    } else {
        engine::Debug::LogError("Opponent search: no routine runner for the wait; the found opponent is dropped");
    }
}

void CarouselOpponentFindingStartState::Update() {
    if (_payload.AvatarMoveService) _payload.AvatarMoveService->Update();
}

void CarouselOpponentFindingStartState::Exit() {
    // Nothing of this search may run on: not its request, not its wait (which would pay the fee).
    _finder->Cancel();
    if (SteproutineRunnerService* runner = _runner.Get(); runner != nullptr && _wait) runner->StopCoroutine(_wait);
    _wait = {};
    if (IOpponentAvatars* avatars = search::Avatars()) avatars->Cancel();
    if (FindOpponentCorousel* view = _payload.CarouselValuesContainer.Get()) {
        view->SetExitCallback(nullptr);
        // The retry action captures this state, so it must not stay on the button once the state
        // is left.
        if (engine::Button* retry = view->tryAgain.Get()) retry->onClick.RemoveAll();
    }
}

}  // namespace mx
