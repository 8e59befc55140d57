/*
 * Fills a yes/no popup from the caller's options each time it is shown and takes those listeners
 * off again when it is disabled. Show starts the animation, attaches the answers, runs the
 * optional callbacks at once and attaches the close listener last. OnDisable is the other half of
 * Show: without it, a reused popup would still run the answers of its previous caller.
 */
#include "src/frame/ui/StandardPopup.h"

#include <string>
#include <utility>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"

namespace mx {

namespace {

// The caller's answer runs inside a button's click; a fault in it is logged and stops nothing else
// listening on that button (the close listener in particular).
void AddGuardedListener(engine::Button* button, std::function<void()> callback, engine::Object* owner) {
    // The callback is copied into the listener because the click comes after Show has returned,
    // when the caller's data may be gone. The owner is kept as a Ref and read at the click.
    button->onClick.Add([callback = std::move(callback), owner = engine::Ref<engine::Object>(owner)] {
        engine::CallGuarded("popup button callback", owner.Get(), [&] { callback(); });
    });
}

}  // namespace

void StandardPopup::Show(const StandardPopupData& popupItemData) {
    AnimateShow();

    engine::Button* yes = _yesButton.Get();
    engine::Button* no = _noButton.Get();
    if (popupItemData.YesButtonCallback) {
        if (yes != nullptr) {
            AddGuardedListener(yes, popupItemData.YesButtonCallback, this);
        } else {
            engine::Debug::LogError("StandardPopup '" + name() + "': a yes callback but no yes button");
        }
    }
    if (popupItemData.YesButtonText && yes != nullptr) {
        if (auto* text = yes->gameObject()->GetComponentInChildren<engine::Text>(true)) {
            text->set_text(*popupItemData.YesButtonText);
        } else if (auto* sdf = yes->gameObject()->GetComponentInChildren<engine::SdfText>(true)) {
            sdf->set_text(*popupItemData.YesButtonText);
        }
    }
    if (popupItemData.NoButtonCallback) {
        if (no != nullptr) {
            AddGuardedListener(no, popupItemData.NoButtonCallback, this);
        } else {
            engine::Debug::LogError("StandardPopup '" + name() + "': a no callback but no no button");
        }
    }
    const auto& callbacks = popupItemData.OptionalCallbacks;
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        // The range is checked before the callback is looked at, so even an empty callback past
        // the last object logs the error and ends the loop.
        if (i >= _optionalObjects.size()) {
            engine::Debug::LogError("IndexOutOfRangeException: Index was outside the bounds of the array.");
            break;
        }
        if (!callbacks[i]) continue;
        // The target can be null when the template left this entry unset; the callback still runs
        // and must cope with it.
        engine::Object* target = _optionalObjects[i].Get();
        engine::CallGuarded("popup optional callback", this, [&] { callbacks[i](target); });
    }
    // OnDisable builds its delegate from the same object and method, which is how Remove finds
    // this one.
    const engine::Delegate<void()> closeListener(this, &StandardPopup::OnCloseButtonClicked);
    for (const auto& ref : _closeButtons) {
        if (engine::Button* button = ref.Get()) {
            button->onClick.Remove(closeListener);  // one close per click, however often it was shown
            button->onClick.Add(closeListener);
        }
    }
}

void StandardPopup::OnCloseButtonClicked() {
    Close();
}

void StandardPopup::OnDisable() {
    // A reused object starts each showing with clean buttons.
    if (engine::Button* yes = _yesButton.Get()) yes->onClick.RemoveAllListeners();
    if (engine::Button* no = _noButton.Get()) no->onClick.RemoveAllListeners();
    const engine::Delegate<void()> closeListener(this, &StandardPopup::OnCloseButtonClicked);
    for (const auto& ref : _closeButtons) {
        // Other listeners on a close button stay. On a button that is also yes or no, this
        // listener went with the rest above.
        if (engine::Button* button = ref.Get()) button->onClick.Remove(closeListener);
    }
}

}  // namespace mx
