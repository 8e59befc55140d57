#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace mx {

class CustomiztionController;
class SelectBikeController;

// The garage's four-stroke / two-stroke choice: one setting for the engine sounds and the replays
// ("CurrentStroke", kept on the device), shown and stored as the applied engine style of the selected
// bike. Main thread only.
class BikeStrokeToggle : public engine::MonoBehaviour {
public:
    static constexpr const char* CurrentStrokeKey = "CurrentStroke";
    static constexpr const char* EngineItem = "Engines_4_2_stroke";
    static constexpr const char* Stroke4Style = "Engine_4_stroke";
    static constexpr const char* Stroke2Style = "Engine_2_stroke";

    // Found in the scene at start when empty.
    std::vector<engine::Ref<CustomiztionController>> _customizators;
    engine::Ref<SelectBikeController> SelectBike;
    engine::Ref<engine::Toggle> Stroke4;
    engine::Ref<engine::Toggle> Stroke2;
    std::string _currentStyleStrokeName;

    // 0 four-stroke (also when nothing is stored), 1 two-stroke.
    static int CurrentStroke();
    // The applied engine style of the selected bike; empty without its controller or engine item.
    std::string GetCurrentStroke() const;
    void CheckStroke4(bool isOn);
    void CheckStroke2(bool isOn);
    void AssignStroke(int stroke);

    void Start() override;
    void OnDestroy() override;

private:
    CustomiztionController* SelectedController() const;
    void Choose(const char* style, int stroke);
};

}  // namespace mx
