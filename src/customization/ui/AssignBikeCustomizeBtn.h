#pragma once
// A bike's row of kit buttons: the buttons named "bike_" and the bike's applied race-kit style show
// while that style is owned; any other choice, or a kit not owned, hides the row.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

class CustomiztionController;

class AssignBikeCustomizeBtn final : public engine::MonoBehaviour {
public:
    // The bike's item whose styles name the buttons.
    static constexpr const char* KitItem = "MX";
    static constexpr const char* ButtonPrefix = "bike_";

    void Awake() override;
    void OnDestroy() override;
    void Assign(int iItem, int iBrand, int iStyle, int iPalette);
    // Each button directly below this row shows exactly when its lower-cased name starts with `prefix`.
    void SetActive(const std::string& prefix);
    void Hide();

    std::vector<engine::Ref<engine::Transform>> buttonsGO;
    engine::Ref<CustomiztionController> customiztionController;

private:
    bool _listening = false;
};

}  // namespace mx
