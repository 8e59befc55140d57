#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "src/account/ProfileServerCommands.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/replays/CompetitionInfo.h"
#include "src/replays/ReplayData.h"

namespace mx {

// Asks the game service for one opponent (GET "/replay" with the search's query) and turns the reply
// into the ghost data of a head-to-head series: the record, up to four decoded replays and the
// opponent's card. One attempt at a time; a new StartFinding replaces the waiting callback. An
// attempt ends with exactly one callback, or with none when the runner's routines are stopped or the
// client holds no token and sends nothing. Main thread only.
//
//   ReplayFindingService finder(ProfileServerCommands::Instance(), SteproutineRunnerService::Instance());
//   finder.StartFinding([](std::shared_ptr<ReplayData> data) { if (!data) ShowError(); }, competition);
class ReplayFindingService {
public:
    // The finished ghost data, or null when the attempt failed.
    using AwaitReplay = std::function<void(std::shared_ptr<ReplayData>)>;

    ReplayFindingService(ProfileServerCommands* profileServerCommands, SteproutineRunnerService* steproutineRunner);
    ~ReplayFindingService();
    ReplayFindingService(const ReplayFindingService&) = delete;
    ReplayFindingService& operator=(const ReplayFindingService&) = delete;

    // Starts an attempt; an attempt still open is cancelled first.
    void StartFinding(AwaitReplay callback, const CompetitionInfo& competitionInfo);
    // Stops the open attempt: its request routine ends and a reply that still arrives is dropped, so
    // the callback is never called for it.
    void Cancel();

    // The reply handler: the reply text whatever its status. The ghost data, or null when the reply is
    // not a usable replay record. Sets MultiplayerReplaysLoader::OpponentDivision on success.
    static std::shared_ptr<ReplayData> ReadReply(const std::string& replyText);

private:
    void OnReply(const std::string& replyText);

    engine::Ref<ProfileServerCommands> _profileServerCommands;
    engine::Ref<SteproutineRunnerService> _steproutineRunner;
    AwaitReplay _awaitReplay;
    engine::Coroutine _request;
    // Numbers the attempts: a reply of an attempt that was cancelled or replaced finds a newer number.
    int _attempt = 0;
    // Replies of a request still in flight after this service is gone find it expired and are dropped.
    std::shared_ptr<ReplayFindingService*> _alive;
};

}  // namespace mx
