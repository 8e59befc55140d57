/*
 * Runs a password prompt whose check and completion are callbacks handed to Show. An OK click
 * tests the wait first and the typed text second; a pass resets the counters, runs the completion
 * and hides the panel.
 */
#include "src/levels/menus/CheckSpecialPass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/frame/ui/UIChildMotion.h"

namespace mx {

void CheckSpecialPass::Awake() {
    if (engine::Button* ok = _okButton.Get())
        ok->onClick.Add(engine::Delegate<void()>::Lambda(this, [this] { OnOkClick(); }));
}

void CheckSpecialPass::Show(std::function<bool(const std::string&)> checkPass, std::function<void()> checkComplete) {
    // The wrong count and the wait are left as they are, so reopening the popup does not shorten a
    // running wait.
    ShowError(false);
    if (engine::InputField* input = _inputField.Get()) input->SetTextWithoutNotify("");
    _checkPass = std::move(checkPass);
    _checkComplete = std::move(checkComplete);
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallPopup(PopupType::VeskPassword);
}

float CheckSpecialPass::WaitLeft() const {
    return std::max(0.0f, _nextTryAt - engine::Time::unscaledTime());
}

bool CheckSpecialPass::OnOkClick() {
    if (WaitLeft() > 0.0f) {
        // Too soon after the last wrong inputs: the text is not even looked at.
        ShowError(true);
        return false;
    }
    engine::InputField* input = _inputField.Get();
    const std::string typed = input != nullptr ? input->text() : std::string();
    // Without a check callback every input counts as wrong.
    if (!_checkPass || !_checkPass(typed)) {
        ++_wrongAttempts;
        if (_wrongAttempts > FreeAttempts) {
            // The fourth wrong input gives 0 doublings and a 2 s wait, the fifth 4 s, the eighth
            // 32 s; the ninth would give 64 s and is cut to 60.
            const float doublings = static_cast<float>(std::min(_wrongAttempts - FreeAttempts - 1, 16));
            const float wait = std::min(LongestWait, FirstWait * std::exp2(doublings));
            _nextTryAt = engine::Time::unscaledTime() + wait;
        }
        engine::Debug::LogWarning("Special mode: wrong password (" + std::to_string(_wrongAttempts) + " wrong so far)");
        ShowError(true);
        return false;
    }
    _wrongAttempts = 0;
    _nextTryAt = 0.0f;
    if (input != nullptr) input->SetTextWithoutNotify("");
    if (_checkComplete) _checkComplete();
    if (UIChildMotion* panel = _childMotion.Get()) panel->HidePanel();
    return true;
}

void CheckSpecialPass::ShowError(bool shown) {
    if (engine::GameObject* error = _error.Get()) error->SetActive(shown);
    if (engine::Text* wait = _waitText.Get()) {
        const float left = WaitLeft();
        char text[64] = "";
        // Rounded up, so 0.2 s left reads as 1 and not 0.
        if (shown && left > 0.0f)
            std::snprintf(text, sizeof text, "Try again in %d s", static_cast<int>(std::ceil(left)));
        wait->set_text(text);
    }
}

}  // namespace mx
