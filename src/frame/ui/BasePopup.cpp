#include "src/frame/ui/BasePopup.h"

#include "engine/core/CallbackGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/QuorExt.h"

namespace mx {

void BasePopup::AddPopupClosedEvent(const ClosedHandler& handler) {
    PopupClosedEvent.Add(handler);
}

void BasePopup::RemovePopupClosedEvent(const ClosedHandler& handler) {
    PopupClosedEvent.Remove(handler);
}

void BasePopup::Close() {
    _closing = false;
    CompleteClose();
}

void BasePopup::CompleteClose() {
    // Listeners belong to other parts of the game: a fault in one is logged, never thrown at the closer.
    engine::CallGuarded("PopupClosedEvent", this, [&] { PopupClosedEvent.Invoke(this); });
}

engine::RectTransform* BasePopup::rectTransform() const {
    engine::GameObject* go = engine::Component::gameObject();
    return go != nullptr ? go->GetComponent<engine::RectTransform>() : nullptr;
}

void BasePopup::AnimateShow() {
    _closing = false;
    QuorExt::AnimateShowPopupScale(rectTransform(), kScaleSmall, 1.0f, kScaleDuration);
}

void BasePopup::AnimatedClose() {
    if (_closing) return;
    _closing = true;
    // The opening scale may still run; two tweens on one scale would fight.
    engine::DOTween::Kill(engine::Component::transform());
    engine::Ref<BasePopup> self(this);
    QuorExt::AnimateClosePopupScale(rectTransform(), 1.0f, kScaleSmall, kScaleDuration, [self] {
        if (BasePopup* popup = self.Get()) popup->BasePopup::Close();
    });
}

}  // namespace mx
