/*
 * Copies one rider's result into the widgets of its panel side. The identity fields are filled
 * separately from the judged values, which come in two forms: plain after a single run,
 * highlighted once both riders can be compared.
 */
#include "src/race/results/FmxResultRiderPanel.h"

#include <string>

namespace mx {

void FmxResultRiderPanel::FillGeneralPanelData(const FmxWinResult& result) {
    if (engine::Text* t = _nick.Get()) t->set_text(result.Name);
    if (engine::Text* t = _ribbonTrophies.Get()) t->set_text(std::to_string(result.RibbonTrophies));
    if (engine::RawImage* a = _ava.Get()) a->set_texture(result.Avatar);
}

// Ignores the win flags, because after the first run of a round the opponent has no value to
// compare with.
void FmxResultRiderPanel::FillScorePanelData(const FmxWinResult& r) {
    _helms.SetEHelm(false, std::to_string(r.Execution));
    _helms.SetSHelm(false, std::to_string(r.Style));
    _helms.SetDHelm(false, std::to_string(r.Difficulty));
    _helms.SetVHelm(false, std::to_string(r.Variety));
    _helms.SetFHelm(false, std::to_string(r.Flow));
    _helms.SetOHelm(false, std::to_string(r.Overall()));
}

// Reads the win flags as they stand, so FmxWinResult::CompareWins must have run on both results
// beforehand.
void FmxResultRiderPanel::FillPanelData(const FmxWinResult& r) {
    _helms.SetEHelm(r.ExecutionWin, std::to_string(r.Execution));
    _helms.SetSHelm(r.StyleWin, std::to_string(r.Style));
    _helms.SetDHelm(r.DifficultyWin, std::to_string(r.Difficulty));
    _helms.SetVHelm(r.VarietyWin, std::to_string(r.Variety));
    _helms.SetFHelm(r.FlowWin, std::to_string(r.Flow));
    _helms.SetOHelm(r.OverallWin, std::to_string(r.Overall()));
}

void FmxResultRiderPanel::SetNextInfoActive(bool active) {
    if (engine::GameObject* o = _next.Get()) o->SetActive(active);
}

void FmxResultRiderPanel::SetCheckActive(bool active) {
    if (engine::GameObject* o = _check.Get()) o->SetActive(active);
}

}  // namespace mx
