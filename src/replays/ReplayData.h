#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/ReplayObject.h"
#include "src/replays/PlayerInfo.h"
#include "src/replays/Replay.h"

namespace mx {

// The ghost data of the coming race: the exchanged record, its replays decoded one per slot (a slot
// that did not read stays empty) and, for a match, the opponent's card (none for practice ghosts).
// Its JSON form is the debug replay file.
struct ReplayData {
    mx::ReplayObject ReplayObject;
    std::vector<std::optional<Replay>> DecodedReplays;
    std::optional<PlayerInfo> OpponentInfo;
};
MX_JSON_RECORD(ReplayData, ReplayObject, DecodedReplays, OpponentInfo)

}  // namespace mx
