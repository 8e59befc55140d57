/*
 * Shows and hides the start banner and registers it in two places on waking: its own Instance and
 * the current IStartLevelInfo.
 */
#include "src/levels/hud/StartLevelInfoView.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace mx {

StartLevelInfoView* StartLevelInfoView::Instance() {
    if (StartLevelInfoView* held = _instance.Get()) return held;
    if (auto* found = engine::Object::FindObjectOfType<StartLevelInfoView>()) _instance = found;
    return _instance.Get();
}

void StartLevelInfoView::Awake() {
    // The first banner to wake keeps this slot, whereas the current IStartLevelInfo below goes to
    // the latest one.
    if (!_instance) _instance = this;
    IStartLevelInfo::set_Current(this);
}

void StartLevelInfoView::OnDestroy() {
    // Clears only its own registration, so destroying an old banner does not unregister the one
    // that replaced it.
    if (IStartLevelInfo::Current() == this) IStartLevelInfo::set_Current(nullptr);
}

void StartLevelInfoView::Show(const std::string& levelName, const std::string& raceText) {
    if (engine::Text* t = _levelNameText.Get()) t->set_text(levelName);
    if (engine::Text* t = _roundNOfNText.Get()) t->set_text(raceText);
    if (engine::GameObject* banner = _startLevelInfoView.Get()) banner->SetActive(true);
    // A headless run has only the log to show what the player saw.
    engine::Debug::Log("Start banner: " + levelName + " / " + raceText);
}

void StartLevelInfoView::Hide() {
    if (engine::GameObject* banner = _startLevelInfoView.Get()) banner->SetActive(false);
}

}  // namespace mx
