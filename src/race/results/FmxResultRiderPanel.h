#pragma once
// One rider's side of the FMX round panel: name, trophies, picture, whether its run is recorded and
// whether it rides next, and its judge badges.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/race/results/AllHelmsSwitcher.h"
#include "src/race/results/FmxWinResult.h"

namespace mx {

class FmxResultRiderPanel : public engine::MonoBehaviour {
public:
    FmxResultRiderPanel() = default;
    FmxResultRiderPanel(const FmxResultRiderPanel&) = default;

    engine::Ref<engine::Text> _nick;
    engine::Ref<engine::Text> _ribbonTrophies;
    engine::Ref<engine::RawImage> _ava;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::GameObject> _next;
    AllHelmsSwitcher _helms;

    void FillGeneralPanelData(const FmxWinResult& result);
    // The values with every highlight off.
    void FillScorePanelData(const FmxWinResult& result);
    // The values with the win flags as highlights.
    void FillPanelData(const FmxWinResult& result);
    void SetNextInfoActive(bool active);
    void SetCheckActive(bool active);
    void ResetHelms() { _helms.ResetAll(); }
    void SetActiveHelms(bool active) { _helms.SetActiveAll(active); }
};

}  // namespace mx
