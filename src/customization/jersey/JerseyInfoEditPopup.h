#pragma once
// The jersey edit popup of the rider's garage: its two fields start from the stored number and name;
// every keystroke renders them onto the jersey and stores them (a number keeps three characters); apply
// stores them, runs the opener's apply callback and closes; the butt-patch button runs the opener's
// handler and closes; the close buttons close and keep what was typed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "src/frame/setup/JerseyInfoCallbackProvider.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx {

// What the opener gives the popup: how the texts reach the jersey and the store (the first rider
// setup's), and what runs after apply and after the butt-patch button.
struct JerseyInfoEditOptions {
    JerseyInfoCallbackProvider Jersey;
    std::function<void()> ApplyCallback;
    std::function<void()> ButtonHandler;
};

class JerseyInfoEditPopup final : public BasePopup, public IPopup<JerseyInfoEditOptions> {
public:
    // The popup's template under its popup id, once per engine run.
    static void RegisterTemplate();

    void OnEnable() override;
    void OnDisable() override;
    void Show(const JerseyInfoEditOptions& options) override;

    void CheckValue(const std::string& text);
    void SetJerseyInfo();
    void EditFields();

    engine::Ref<engine::InputField> _jerseyNameInputField;
    engine::Ref<engine::InputField> _jerseyNumberInputField;
    engine::Ref<engine::Button> _applyButton;
    engine::Ref<engine::Button> _buttpatchButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

private:
    void NameChanged(const std::string&) { SetJerseyInfo(); }
    std::string Number() const {
        const engine::InputField* field = _jerseyNumberInputField.Get();
        return field != nullptr ? field->text() : std::string();
    }
    std::string Name() const {
        const engine::InputField* field = _jerseyNameInputField.Get();
        return field != nullptr ? field->text() : std::string();
    }
    JerseyInfoEditOptions _options;
};

}  // namespace mx
