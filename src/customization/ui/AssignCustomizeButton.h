#pragma once
// The garage's customize button: it opens the customize panel of the bike being looked at, and is
// hidden for a bike that has no customization controller.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace mx {

class CustomiztionController;
class SelectBikeController;

class AssignCustomizeButton final : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateButtons(const std::string& bikeId);

    engine::Ref<SelectBikeController> _bikeSelector;
    std::vector<engine::Ref<CustomiztionController>> _customizators;
    engine::Ref<engine::Button> _customizeBikeButton;
    int _previousId = 0;

private:
    bool _listening = false;
};

}  // namespace mx
