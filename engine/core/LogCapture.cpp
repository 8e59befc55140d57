#include "engine/core/LogCapture.h"

namespace engine {

LogCapture::LogCapture(bool muteConsole) {
  id_ = Debug::AddSink([this](LogType type, std::string_view text) { lines_.push_back({type, std::string(text)}); });
  if (muteConsole && Debug::consoleOutput()) {
    restoreConsole_ = true;
    Debug::set_consoleOutput(false);
  }
}

LogCapture::~LogCapture() {
  Debug::RemoveSink(id_);
  if (restoreConsole_) Debug::set_consoleOutput(true);
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
  for (auto& l : lines_)
    if (l.type == type && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogType type) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.type == type) ++n;
  return n;
}

}  // namespace engine
