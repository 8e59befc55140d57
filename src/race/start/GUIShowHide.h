/*
 * Declares a component that switches three independent lists of HUD objects through one shared
 * helper. Callers reach it through Instance(), and switching one group leaves the other two as
 * they were.
 */
#pragma once
// The race HUD's three groups (the player's, the lone ghost's, the practice's), one per scene.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace mx {

class GUIShowHide : public engine::MonoBehaviour {
public:
    GUIShowHide() = default;
    GUIShowHide(const GUIShowHide& other) = default;

    static GUIShowHide* Instance();

    void SetUserGuiActive(bool active) { SetActive(_guiObjects, active); }
    void SetGhostGuiActive(bool active) { SetActive(_ghostGuiObjects, active); }
    void SetPracticeGuiActive(bool active) { SetActive(_practiceGuiObjects, active); }

    // Entries may be empty or point to destroyed objects; SetActive skips those.
    std::vector<engine::Ref<engine::GameObject>> _guiObjects;
    std::vector<engine::Ref<engine::GameObject>> _ghostGuiObjects;
    std::vector<engine::Ref<engine::GameObject>> _practiceGuiObjects;

    void Awake() override;
    void OnDestroy() override;

private:
    // Static because it works only on the group passed in.
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& group, bool active);
    static inline engine::Ref<GUIShowHide> _instance;
};

}  // namespace mx
