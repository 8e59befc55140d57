#pragma once
// The opponent search from the popup's opening to the found opponent's track: launch (the popup and its
// intro), finding start (the request, its error view and retries, the 3 s wait), finding complete (the
// entry fee, the ghost data, the found animation, the track) and close. Built over the service
// container; its Update is called each frame by the match entry.
//
//   auto machine = std::make_unique<FindOpponentCarouselStateMachine>(AllServices::Container());
//   machine->Enter<CarouselLaunchState, OpponentFindingLaunchPayload>({playerCard, competition});
#include <memory>

#include "src/frame/DefaultStateMachine.h"

namespace mx {

class AllServices;

class FindOpponentCarouselStateMachine : public DefaultStateMachine {
public:
    // Lets callbacks held by the popup or a routine reach the machine only while it exists.
    using Handle = std::weak_ptr<FindOpponentCarouselStateMachine*>;

    explicit FindOpponentCarouselStateMachine(AllServices& services);
    ~FindOpponentCarouselStateMachine() override;
    FindOpponentCarouselStateMachine(const FindOpponentCarouselStateMachine&) = delete;
    FindOpponentCarouselStateMachine& operator=(const FindOpponentCarouselStateMachine&) = delete;

    Handle handle() const { return _self; }
    // Leaves the active state (a search cancels its request and its wait) and enters none; the popup
    // is left to its owner.
    void Stop();
    // Whether the found opponent's entry fee is paid and its track is on its way.
    bool Completing() const;

private:
    std::shared_ptr<FindOpponentCarouselStateMachine*> _self;
};

}  // namespace mx
