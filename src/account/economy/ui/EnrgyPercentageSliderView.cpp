/*
 * Shows the energy balance once at start and again on each event of the energy controller.
 */
#include "src/account/economy/ui/EnrgyPercentageSliderView.h"

#include <cmath>
#include <cstdio>

#include "src/account/currency/Currency.h"
#include "src/account/economy/EnergyController.h"

namespace mx {

std::string EnrgyPercentageSliderView::FloatText(float value) {
    // Finiteness is tested before the cast, as converting infinity or NaN to an integer is
    // undefined. 40.0 prints as 40.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    // Six significant digits at most: 12.5 stays 12.5, and 1e9 prints as 1e+09.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void EnrgyPercentageSliderView::Start() {
    EnergyController* controller = _energyController.Get();
    if (controller == nullptr) return;
    // The event brings only later values, so the current one is written here.
    if (Currency* energy = controller->Energy()) UpdatePercentageView(static_cast<float>(energy->Value()));
    _listener = controller->_energyValueEvent.Add(this, &EnrgyPercentageSliderView::UpdatePercentageView);
}

void EnrgyPercentageSliderView::OnDestroy() {
    if (EnergyController* controller = _energyController.Get()) controller->_energyValueEvent.Remove(_listener);
}

void EnrgyPercentageSliderView::UpdatePercentageView(float value) {
    if (engine::Text* text = _percentageText.Get()) text->set_text(FloatText(value));
}

}  // namespace mx
