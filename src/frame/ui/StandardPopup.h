#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/frame/ui/StandardPopupData.h"

namespace mx {

// The yes/no popup. Each TwinablePopup id has its own template (title, text, icons, which buttons close);
// the caller supplies callbacks and small changes through StandardPopupData. The yes and no buttons do
// not close the popup by themselves: a template closes on them by also listing them as close buttons.
class StandardPopup : public BasePopup, public IPopup<StandardPopupData> {
public:
    // A second question while one is open waits until the open one is answered.
    static constexpr bool kQueueRequestsWhileOpen = true;

    StandardPopup() = default;
    StandardPopup(const StandardPopup&) = default;

    void Show(const StandardPopupData& popupItemData) override;
    void UpdateYesButton(engine::Button* button) { _yesButton = button; }
    void OnDisable() override;

    // Template set-up.
    void set_yesButton(engine::Button* button) { _yesButton = button; }
    void set_noButton(engine::Button* button) { _noButton = button; }
    void set_closeButtons(std::vector<engine::Ref<engine::Button>> buttons) { _closeButtons = std::move(buttons); }
    void set_optionalObjects(std::vector<engine::Ref<engine::Object>> objects) {
        _optionalObjects = std::move(objects);
    }
    engine::Button* yesButton() const { return _yesButton.Get(); }
    engine::Button* noButton() const { return _noButton.Get(); }
    const std::vector<engine::Ref<engine::Button>>& closeButtons() const { return _closeButtons; }
    const std::vector<engine::Ref<engine::Object>>& optionalObjects() const { return _optionalObjects; }

private:
    void OnCloseButtonClicked();

    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<engine::Ref<engine::Object>> _optionalObjects;
};

}  // namespace mx
