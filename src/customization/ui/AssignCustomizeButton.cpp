/*
 * Retargets one button each time the selected bike changes: the controller whose id equals the
 * bike's id becomes the one its press opens. Awake collects the selector, the controllers and the
 * button, keeping whatever was assigned beforehand, and Start runs the first update for the bike
 * already selected.
 */
#include "src/customization/ui/AssignCustomizeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/customization/ui/CustomizePanels.h"

namespace mx {

void AssignCustomizeButton::Awake() {
    if (_bikeSelector.Get() == nullptr) _bikeSelector = engine::Object::FindObjectOfType<SelectBikeController>(true);
    // The search includes inactive controllers, since a bike not on show still needs its
    // controller in the list.
    if (_customizators.empty())
        for (CustomiztionController* c : engine::Object::FindObjectsOfType<CustomiztionController>(true))
            _customizators.emplace_back(c);
    if (_customizeBikeButton.Get() == nullptr) _customizeBikeButton = GetComponent<engine::Button>();
    if (SelectBikeController* selector = _bikeSelector.Get()) {
        selector->OnSelectBike.Add(this, &AssignCustomizeButton::UpdateButtons);
        _listening = true;
    }
}

void AssignCustomizeButton::OnDestroy() {
    if (!_listening) return;
    if (SelectBikeController* selector = _bikeSelector.Get())
        selector->OnSelectBike.Remove(this, &AssignCustomizeButton::UpdateButtons);
}

void AssignCustomizeButton::Start() {
    if (const SelectBikeController* selector = _bikeSelector.Get()) UpdateButtons(selector->GetSelectedId());
}

void AssignCustomizeButton::UpdateButtons(const std::string& bikeId) {
    engine::Button* button = _customizeBikeButton.Get();
    if (button == nullptr) return;
    for (std::size_t i = 0; i < _customizators.size(); ++i) {
        CustomiztionController* controller = _customizators[i].Get();
        // The first controller with the id wins, and references to destroyed ones are skipped.
        if (controller == nullptr || controller->ControllerId() != bikeId) continue;
        button->gameObject()->SetActive(true);
        // The press opens only this bike's panel now.
        button->onClick.RemoveAll();
        // The handler holds a Ref, not the raw pointer, so a press after the controller is
        // destroyed does nothing.
        engine::Ref<CustomiztionController> target(controller);
        button->onClick.Add([target] {
            if (CustomiztionController* c = target.Get()) CustomizePanels::ActivatePanel(*c);
        });
        _previousId = static_cast<int>(i);
        return;
    }
    // Reached when no controller matched. The handler of the last matching bike stays on the
    // button but cannot be pressed while it is hidden.
    button->gameObject()->SetActive(false);
}

}  // namespace mx
