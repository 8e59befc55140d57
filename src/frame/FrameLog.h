#pragma once

#include <string_view>

namespace mx {

// The frame's one way to the engine log, so every line of game code ends in the same sink.
class FrameLog {
public:
    FrameLog() = delete;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
};

}  // namespace mx
