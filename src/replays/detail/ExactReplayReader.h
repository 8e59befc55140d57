#pragma once

#include <optional>
#include <string_view>

#include "src/replays/Replay.h"

namespace mx::replay_detail {

// Reads exactly the text ReplayJson::ToJson writes: every member in its order, the fields of each
// element in theirs, no spaces. This is the text every client posts, and reading it without
// parser events takes a fraction of the time. Anything else (another order, spaces, a missing or
// extra key, a value of another kind) gives nothing, and the caller reads the text the general
// way; for the texts it does read, the record is the one the general readers make.
class ExactReplayReader {
public:
    static std::optional<Replay> Read(std::string_view text);
};

}  // namespace mx::replay_detail
