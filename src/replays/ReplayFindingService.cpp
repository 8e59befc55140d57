#include "src/replays/ReplayFindingService.h"

#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/web/WebRequest.h"
#include "src/frame/QuorExt.h"
#include "src/replays/Compressor.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayJson.h"

namespace mx {

namespace {

int AtLeastZero(int value) {
    return value < 0 ? 0 : value;
}

// One slot: false when the text is no valid replay encoding (the whole reply is then unusable); a text
// that decodes but does not read as a replay leaves the slot empty.
bool DecodeSlot(const std::string& text, const char* name, std::optional<Replay>& slot) {
    auto json = Compressor::Decompress(text);
    if (!json) {
        engine::Debug::LogError(std::string("ReplayFindingService: ") + name + " is no replay text: " + json.error());
        return false;
    }
    slot = ReplayJson::FromJson(json.value());
    if (slot) {
        slot->Flow = AtLeastZero(slot->Flow);
        slot->Execution = AtLeastZero(slot->Execution);
        slot->Style = AtLeastZero(slot->Style);
        slot->Difficulty = AtLeastZero(slot->Difficulty);
        slot->Variety = AtLeastZero(slot->Variety);
    }
    return true;
}

}  // namespace

ReplayFindingService::ReplayFindingService(ProfileServerCommands* profileServerCommands,
                                           SteproutineRunnerService* steproutineRunner)
    : _profileServerCommands(profileServerCommands),
      _steproutineRunner(steproutineRunner),
      _alive(std::make_shared<ReplayFindingService*>(this)) {}

ReplayFindingService::~ReplayFindingService() = default;

void ReplayFindingService::Cancel() {
    ++_attempt;
    _awaitReplay = nullptr;
    if (SteproutineRunnerService* runner = _steproutineRunner.Get(); runner != nullptr && _request) {
        runner->StopCoroutine(_request);
    }
    _request = {};
}

void ReplayFindingService::StartFinding(AwaitReplay callback, const CompetitionInfo& competitionInfo) {
    Cancel();
    _awaitReplay = std::move(callback);
    const int attempt = _attempt;
    ProfileServerCommands* client = _profileServerCommands.Get();
    SteproutineRunnerService* runner = _steproutineRunner.Get();
    if (client == nullptr || runner == nullptr) {
        engine::Debug::LogError("ReplayFindingService: no backend client or routine runner; the search fails");
        if (_awaitReplay) _awaitReplay(nullptr);
        return;
    }
    std::weak_ptr<ReplayFindingService*> alive = _alive;
    // GET "/replay" + the query with the bearer token. Sent through the client's request-level routine
    // (the reply text read from the finished request) rather than GetReplay, whose text-callback
    // wrapper is freed twice by this compiler's coroutine code.
    ProfileServerCommands::RequestCallback onReply = [alive, attempt](const engine::web::WebRequest& request) {
        auto self = alive.lock();
        if (self && (*self)->_attempt == attempt) (*self)->OnReply(request.text());
    };
    _request = runner->StartCoroutine(
        client->CallServerGetRequest(ProfileServerCommands::_сonnectionServerGame + "/replay", std::move(onReply),
                                     competitionInfo.CompetitionRequest, true, false));
}

void ReplayFindingService::OnReply(const std::string& replyText) {
    std::shared_ptr<ReplayData> data = ReadReply(replyText);
    _request = {};  // the request's routine ends with this reply
    // Copied first: the callback may start the next attempt, which replaces it.
    AwaitReplay callback = _awaitReplay;
    if (callback) callback(std::move(data));
}

std::shared_ptr<ReplayData> ReplayFindingService::ReadReply(const std::string& replyText) {
    std::optional<ReplayObject> record = QuorExt::FromJson<ReplayObject>(replyText);
    engine::Debug::Log("Got Replay: " + (record ? QuorExt::ToJson(*record) : std::string("null")));
    if (!record) return nullptr;
    // The service's "no opponent for this series" answer is a normal outcome, not a broken reply.
    if (!record->encodedReplay && !record->encodedReplay2 && !record->encodedReplay3) {
        engine::Debug::Log("ReplayFindingService: the reply names no opponent");
        return nullptr;
    }

    if (record->playerTrophies < 0) {
        engine::Debug::LogError("server return negative trophy " + std::to_string(record->playerTrophies) + "; Nick " +
                                record->playerNickname.value_or("") + "; Id " + record->playerId.value_or(""));
        record->playerTrophies = 0;
    }

    auto data = std::make_shared<ReplayData>();
    data->DecodedReplays.resize(4);
    const std::optional<std::string>* texts[4] = {&record->encodedReplay, &record->encodedReplay2,
                                                  &record->encodedReplay3, &record->encodedReplay4};
    const char* names[4] = {"encodedReplay", "encodedReplay2", "encodedReplay3", "encodedReplay4"};
    for (int i = 0; i < 4; ++i) {
        if (!texts[i]->has_value()) {
            if (i == 3) break;  // the fourth slot is optional
            engine::Debug::LogError(std::string("ReplayFindingService: the reply lacks ") + names[i]);
            return nullptr;
        }
        if (!DecodeSlot(**texts[i], names[i], data->DecodedReplays[i])) return nullptr;
    }

    PlayerInfo opponent;
    opponent.Nickname = record->playerNickname.value_or("");
    opponent.Trophies = record->playerTrophies;
    opponent.Country = record->playerCountry.value_or("");
    opponent.Rank = static_cast<Rank>(record->playerRank);
    opponent.FacebookID = record->playerFacebook.value_or("");
    data->OpponentInfo = std::move(opponent);

    MultiplayerReplaysLoader::OpponentDivision = record->division;
    data->ReplayObject = std::move(*record);
    return data;
}

}  // namespace mx
