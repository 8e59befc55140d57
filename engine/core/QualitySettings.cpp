/*
 * Reads and writes the quality level in the shared application settings.
 */
#include "engine/core/QualitySettings.h"

#include <algorithm>

#include "engine/core/detail/AppState.h"

namespace engine {

int QualitySettings::GetQualityLevel() {
    return detail::App().settings.qualityLevel;
}

void QualitySettings::SetQualityLevel(int index, bool) {
    auto& s = detail::App().settings;
    // With no names, last is 0, so any index is stored as 0.
    int last = std::max(0, static_cast<int>(s.qualityNames.size()) - 1);
    s.qualityLevel = std::clamp(index, 0, last);
}

std::vector<std::string> QualitySettings::names() {
    return detail::App().settings.qualityNames;
}

}  // namespace engine
