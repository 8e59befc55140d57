/*
 * Keeps the banner's two texts and its shown flag in public fields and writes the texts to the
 * log.
 */
#include "src/levels/standin/StandinStartLevelInfoView.h"

#include "engine/core/Debug.h"

namespace mx::standin {

void StandinStartLevelInfoView::Show(const std::string& shownTitle, const std::string& shownSubtitle) {
    title = shownTitle;
    subtitle = shownSubtitle;
    shown = true;
    engine::Debug::Log("Start banner: " + title + " / " + subtitle);
}

}  // namespace mx::standin
