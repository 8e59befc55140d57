#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/BusEvents.h"
#include "src/frame/panels/SettingsPanel.h"
#include "src/social/nickname/NicknameFields.h"

namespace mx {

// The settings menu's nickname panel: the same two fields and rules as the change-name popup. Apply
// stores the names, then hides the panel (or, while the first rider setup is still running, finishes
// it without a login) and fills the run's country cache.
class NicknamesController : public engine::MonoBehaviour {
public:
    NicknamesController() = default;
    NicknamesController(const NicknamesController&) = default;

    // The settings panel that shows both names.
    engine::Ref<SettingsPanel> _settingsPanel;
    NicknameFields _fields;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override { _fields.LateUpdate(); }
    void Apply();

private:
    void OnProfileChanged(const ProfileChanged&) { Refresh(); }
    void Refresh();
};

}  // namespace mx
