/*
 * Formats a line and sends it to the engine's log: source Shop and text opened give "{Shop}=>
 * opened".
 */
#include "src/frame/dev/DebugService.h"

#include "engine/core/Debug.h"

namespace mx {

std::string DebugService::Line(std::string_view source, std::string_view text) {
    std::string line = "{";
    line += source;
    line += "}=> ";
    line += text;
    return line;
}

void DebugService::Debug(std::string_view source, std::string_view text) const {
    engine::Debug::Log(Line(source, text));
}

}  // namespace mx
