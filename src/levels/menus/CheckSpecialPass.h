#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace mx {

class UIChildMotion;

// The special mode's password popup. Wrong inputs are counted and, after the first few, each further
// try waits longer (up to a minute, on the unscaled clock) before the input is checked at all; a right
// input clears the count. The typed text is never logged nor kept. Main thread only.
class CheckSpecialPass : public engine::MonoBehaviour {
public:
    // Wrong inputs that cost no wait.
    static constexpr int FreeAttempts = 3;
    static constexpr float FirstWait = 2.0f;
    static constexpr float LongestWait = 60.0f;

    CheckSpecialPass() = default;
    CheckSpecialPass(const CheckSpecialPass&) = default;

    engine::Ref<UIChildMotion> _childMotion;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::GameObject> _error;
    // Shows how long the next try has to wait; optional.
    engine::Ref<engine::Text> _waitText;
    std::function<void()> _checkComplete;
    std::function<bool(const std::string&)> _checkPass;

    // Clears the input and the error mark, keeps the check and the completion, and opens the popup.
    void Show(std::function<bool(const std::string&)> checkPass, std::function<void()> checkComplete);
    // The OK button. True when the input passed.
    bool OnOkClick();

    int WrongAttempts() const { return _wrongAttempts; }
    // Seconds until the input is checked again; 0 when it is now.
    float WaitLeft() const;

    void Awake() override;

private:
    void ShowError(bool shown);

    int _wrongAttempts = 0;
    float _nextTryAt = 0.0f;
};

}  // namespace mx
