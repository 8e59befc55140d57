#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/BusEvents.h"
#include "src/frame/popups/ChangeNameInfoCallbackProvider.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/social/nickname/NicknameFields.h"

namespace mx {

// The change-name popup of the first rider setup and of the settings' profile tab. Both names follow the
// naming rules as they are typed; Apply stores them (with upload) and closes the popup unless the last
// check refused the name, in either mode, then runs the caller's callback. In rider-setup mode it shows
// the setup title and no close buttons.
class ChangeNamePopup : public BasePopup, public IPopup<ChangeNameInfoCallbackProvider> {
public:
    ChangeNamePopup() = default;
    ChangeNamePopup(const ChangeNamePopup&) = default;

    engine::Ref<engine::GameObject> _titleDefault;
    engine::Ref<engine::GameObject> _titleRiderSetup;
    NicknameFields _fields;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Show(const ChangeNameInfoCallbackProvider& options) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { _fields.LateUpdate(); }

    // The apply button's own listener.
    void Apply();
    const ChangeNameInfoCallbackProvider& options() const { return _options; }

private:
    void OnProfileChanged(const ProfileChanged&) { _fields.Fill(); }
    void OnCloseClicked() { Close(); }
    void RunCallback();

    ChangeNameInfoCallbackProvider _options;
};

}  // namespace mx
