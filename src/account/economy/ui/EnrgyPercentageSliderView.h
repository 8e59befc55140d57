#pragma once
// Shows the race's active energy balance as a number and follows every change the energy controller
// announces.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace mx {

class EnergyController;

class EnrgyPercentageSliderView : public engine::MonoBehaviour {
public:
    engine::Ref<EnergyController> _energyController;
    engine::Ref<engine::Text> _percentageText;

    void Start() override;
    void OnDestroy() override;
    void UpdatePercentageView(float value);

    // A float's plain text: a whole number prints without decimals.
    static std::string FloatText(float value);

private:
    engine::Delegate<void(float)> _listener;
};

}  // namespace mx
