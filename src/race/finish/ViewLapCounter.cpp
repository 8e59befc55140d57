/*
 * Writes the lap text and the progress fill, skipping either widget when its reference is empty.
 */
#include "src/race/finish/ViewLapCounter.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mx {

void ViewLapCounter::UpdateLapView(int currentLap, int totalLaps) {
    if (engine::Text* text = TextMPLap.Get())
        text->set_text("<color=#ffa600>" + std::to_string(currentLap) + " / <color=#b3b3b3>" +
                       std::to_string(totalLaps));
}

void ViewLapCounter::UpdateTrackProgress(float val) {
    // Expects progress from 0 to 1; 0.5 gives a fill of 0.32.
    if (engine::Image* image = TrackProgress.Get()) image->set_fillAmount(0.64f * val);
}

}  // namespace mx
