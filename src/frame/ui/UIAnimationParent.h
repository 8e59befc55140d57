#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/ui/UIChildMotion.h"

namespace mx {

// Follows a panel's show and hide requests; or, when the panel does not control it, its own enabling.
class UIAnimationParent : public engine::MonoBehaviour {
public:
    UIAnimationParent() = default;
    UIAnimationParent(const UIAnimationParent&) = default;

    engine::Ref<UIChildMotion> parentUIChildMotion;
    bool isParentControl = true;

    virtual void Show(UIChildMotion* panel) { (void)panel; }
    virtual void Hide(UIChildMotion* panel) { (void)panel; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace mx
