/*
 * Swaps the stock model for the customized one at start and shifts the display on FMX levels.
 */
#include "src/customization/scene/CustomizationInGameApply.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "src/race/IRaceLevel.h"

namespace mx {

void CustomizationInGameApply::Start() {
    // The size is checked before indexing; an empty reference ends in the same null as a short
    // list.
    engine::GameObject* stock = ObjectsForApply.size() >= 2 ? ObjectsForApply[0].Get() : nullptr;
    engine::GameObject* customized = ObjectsForApply.size() >= 2 ? ObjectsForApply[1].Get() : nullptr;
    if (stock == nullptr || customized == nullptr) {
        engine::Debug::LogError("CustomizationInGameApply on " + gameObject()->name() +
                                ": needs two objects (the stock and the customized model)");
        return;
    }
    stock->SetActive(false);
    customized->SetActive(true);
    const IRaceLevel* level = IRaceLevel::Current();
    // Without a current level the display keeps its place. On FMX, a display at world z 2.0 moves
    // to 1.5.
    if (level != nullptr && level->CurrentLevelDisciplineMode() == LevelDisciplineMode::FMX)
        transform()->Translate({0.0f, 0.0f, FmxDepthOffset}, engine::Space::World);
}

}  // namespace mx
