#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace mx {

// Gives a menu popup the usual opening scale each time it is enabled.
class MenuPopupStandartAnimation : public engine::MonoBehaviour {
public:
    MenuPopupStandartAnimation() = default;
    MenuPopupStandartAnimation(const MenuPopupStandartAnimation&) = default;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::RectTransform> _transform;
};

}  // namespace mx
