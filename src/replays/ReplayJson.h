#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/replays/Replay.h"

namespace mx {

// A replay's JSON text and back.
class ReplayJson {
public:
    ReplayJson() = delete;

    // Compact, every member present, in the fixed order.
    static std::string ToJson(const Replay& replay);

    // The record, or nothing (logged) when the text does not read as one. A text taken from a
    // length-prefixed block that inflated short ends in the block's zero fill; those NUL bytes are
    // not part of the document and are dropped before reading.
    static std::optional<Replay> FromJson(std::string_view text);
};

}  // namespace mx
