#pragma once
// The lap display: "current / total" and a progress bar that a full track fills to 64 %.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mx {

class ViewLapCounter : public engine::MonoBehaviour {
public:
    ViewLapCounter() = default;
    ViewLapCounter(const ViewLapCounter& other) = default;

    void UpdateLapView(int currentLap, int totalLaps);
    void UpdateTrackProgress(float val);

    engine::Ref<engine::Text> TextMPLap;
    engine::Ref<engine::Image> TrackProgress;
};

}  // namespace mx
