#pragma once
// The garage's speed and acceleration bars: their tops are the game's highest values, and on every bike
// selection they fill toward the selected bike's own top speed and acceleration from its tuning.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/content/tuning/LoadedParametersTuningSource.h"
#include "src/frame/settings/SliderParameters.h"

namespace mx {

class SelectBikeController;

class AssignBikeCustomizeSliders final : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateSliders(const std::string& bikeId);

    engine::Ref<SelectBikeController> _bikeSelector;
    engine::Ref<SliderParameters> _speedSlider;
    engine::Ref<SliderParameters> _acelerationSlider;
    // The tuning read; the loaded tuning file's by default.
    std::shared_ptr<ITuningSource> Tuning = std::make_shared<LoadedParametersTuningSource>();

private:
    bool _listening = false;
};

}  // namespace mx
