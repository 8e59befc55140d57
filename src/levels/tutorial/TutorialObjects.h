#pragma once
// Showing and hiding the object lists of tutorial steps; empty entries are skipped.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace mx {

using TutorialObjectList = std::vector<engine::Ref<engine::GameObject>>;

inline void SetActiveAll(const TutorialObjectList& objects, bool active) {
    for (const auto& ref : objects) {
        if (engine::GameObject* go = ref.Get()) go->SetActive(active);
    }
}

}  // namespace mx
