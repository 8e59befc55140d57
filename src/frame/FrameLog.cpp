/*
 * Writes each message as one line to the standard log stream, with a prefix for warnings and
 * errors.
 */
#include "src/frame/FrameLog.h"

#include <iostream>

namespace mx {

void FrameLog::Info(std::string_view text) { std::clog << text << '\n'; }
void FrameLog::Warning(std::string_view text) { std::clog << "warning: " << text << '\n'; }
void FrameLog::Error(std::string_view text) { std::clog << "error: " << text << '\n'; }

}  // namespace mx
