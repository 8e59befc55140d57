#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/ui/UIChildMotion.h"
#include "src/frame/ui/ViewState.h"

namespace mx {

// One translucent blur for the whole menu: it fades in behind the menu panels of ViewStates and the
// popup panels of Popups, moved in the hierarchy to lie just under the panel that wants it, and fades
// out when a panel that does not want it shows. Panels created after it wakes are not seen.
class SharedBlurPanel : public engine::MonoBehaviour {
public:
    SharedBlurPanel() = default;
    SharedBlurPanel(const SharedBlurPanel&) = default;

    engine::Ref<engine::Image> TranslucentImage;
    std::vector<ViewState> ViewStates;
    std::vector<mx::PopupType> Popups;
    std::vector<engine::Ref<UIChildMotion>> AllPanels;
    std::vector<engine::Ref<UIChildMotion>> AllMenuPanels;
    std::vector<engine::Ref<UIChildMotion>> AllPopupPanels;
    engine::Ref<UIChildMotion> LatestActivePanel;
    float ShowHideSpeed = 3.0f;  // alpha a second
    float targetAlpha = 0.0f;
    bool Inited = false;

    void Init();
    void ShowPanelCalled(UIChildMotion* panel);
    void PanelCalled(UIChildMotion* panel);
    void PopupCalled(UIChildMotion* panel);
    void HidePanelCalled(UIChildMotion* panel);

    void Awake() override;
    void Update() override;

private:
    bool WantsBlur(ViewState state) const;
    bool WantsBlur(mx::PopupType popup) const;
    // Just under the panel: its index among the root's children, less one.
    void MoveUnder(const UIChildMotion& panel);
};

}  // namespace mx
