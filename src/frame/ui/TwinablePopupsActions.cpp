/*
 * Shows and hides popups that already exist in the scene, each described by an entry of Popups.
 * ShowPopup finds the entry, rebinds its buttons, switches the root on and plays the entrance its
 * id calls for, then runs the optional callbacks. HidePopup plays the matching exit and switches
 * the root off at its end. Hide buttons lead to HidePopup by id, through listeners bound in Awake
 * and again on each show. The entrance and exit tables have to agree, because a scaling exit
 * leaves the body at scale zero.
 */
#include "src/frame/ui/TwinablePopupsActions.h"

#include <utility>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace mx {

namespace {

enum class Motion { None, Instant, Scale, ScaleAndFade };

// None still shows the popup; the root is switched on and the body keeps the scale it has.
Motion EntranceOf(TwinablePopup id) {
    switch (static_cast<int>(id)) {
        case 3:
        case 8:
        case 9:
        case 10:
        case 11:
            return Motion::Scale;
        case 12:
        case 13:
            return Motion::ScaleAndFade;
        default:
            return Motion::None;
    }
}

// Each id that scales out here also scales in through EntranceOf. Without that pairing the next
// show would switch on a body still at scale zero. For None, HidePopup leaves the popup as it is.
Motion ExitOf(TwinablePopup id) {
    switch (static_cast<int>(id)) {
        case 1:
        case 2:
        case 5:
        case 20:
        case 21:
            return Motion::Instant;
        case 3:
        case 8:
        case 9:
        case 10:
        case 11:
            return Motion::Scale;
        case 12:
        case 13:
            return Motion::ScaleAndFade;
        default:
            return Motion::None;
    }
}

// Gives null both for a list that is too short and for an unset entry, so callers need one check.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

void ReplaceListener(engine::Button* button, std::function<void()> callback, engine::Object* owner) {
    // Drops the answer from an earlier show, but also a hide listener on the same button, so
    // ShowPopup calls BindHideButtons afterwards.
    button->onClick.RemoveAllListeners();
    button->onClick.Add([callback = std::move(callback), owner = engine::Ref<engine::Object>(owner)] {
        engine::CallGuarded("scene popup button callback", owner.Get(), [&] { callback(); });
    });
}

}  // namespace

void TwinablePopupsActions::Awake() {
    _instance = this;
    // Lets the hide buttons work before the first ShowPopup.
    for (const TwinablePopupObject& entry : Popups) BindHideButtons(entry);
}

void TwinablePopupsActions::OnDestroy() {
    // A newer instance may have taken the slot in its Awake; it must not be cleared by the old
    // one.
    if (_instance.Get() == this) _instance.Reset();
}

// The first entry wins if an id is listed twice. The pointer leads into Popups, so it is valid
// only until that vector is resized.
TwinablePopupObject* TwinablePopupsActions::Find(TwinablePopup popup) {
    for (TwinablePopupObject& entry : Popups) {
        if (entry._popup == popup) return &entry;
    }
    return nullptr;
}

void TwinablePopupsActions::BindHideButtons(const TwinablePopupObject& entry) {
    const TwinablePopup id = entry._popup;
    // The id is part of the key, so a button shared by two popups keeps a listener for each, such
    // as "hide:3" and "hide:12".
    const std::string key = "hide:" + std::to_string(static_cast<int>(id));
    for (const auto& ref : entry.HidePopupButtons) {
        engine::Button* button = ref.Get();
        if (button == nullptr) continue;
        // Keyed, so binding again on every show replaces the listener instead of stacking copies.
        auto listener =
            engine::Delegate<void()>::Keyed(this, key, [self = engine::Ref<TwinablePopupsActions>(this), id] {
                // Looked up at the click, so the current instance handles the hide; the one that
                // bound the button is the fallback.
                TwinablePopupsActions* target = Instance();
                if (target == nullptr) target = self.Get();
                if (target != nullptr) target->HidePopup(id);
            });
        button->onClick.Remove(listener);
        button->onClick.Add(listener);
    }
}

void TwinablePopupsActions::ShowPopup(TwinablePopup popup, std::function<void()> noCallback,
                                      std::function<void()> yesCallback, std::optional<std::string> yesText,
                                      std::optional<std::string> /*noText*/,
                                      std::vector<OptionalCallback> optionalCallbacks) {
    TwinablePopupObject* entry = Find(popup);
    if (entry == nullptr) {
        engine::Debug::LogError("TwinablePopupsActions: no scene popup " + ToString(popup) + "; nothing shown");
        return;
    }
    engine::Button* no = At(entry->PopupButtons, 0);
    engine::Button* yes = At(entry->PopupButtons, 1);
    if (yesCallback) {
        if (yes != nullptr)
            ReplaceListener(yes, std::move(yesCallback), this);
        else
            engine::Debug::LogError("TwinablePopupsActions: scene popup " + ToString(popup) + " has no yes button");
    }
    if (yesText && yes != nullptr) {
        if (auto* text = yes->gameObject()->GetComponentInChildren<engine::Text>(true)) text->set_text(*yesText);
    }
    if (noCallback) {
        if (no != nullptr)
            ReplaceListener(no, std::move(noCallback), this);
        else
            engine::Debug::LogError("TwinablePopupsActions: scene popup " + ToString(popup) + " has no no button");
    }
    // Must follow both ReplaceListener calls, which would otherwise wipe the hide listener from a
    // yes or no button that also closes the popup.
    BindHideButtons(*entry);

    engine::Transform* root = At(entry->_transforms, 0);
    if (root == nullptr) {
        engine::Debug::LogError("TwinablePopupsActions: scene popup " + ToString(popup) + " has no root");
        return;
    }
    root->gameObject()->SetActive(true);

    const Motion entrance = EntranceOf(popup);
    if (entrance == Motion::Scale || entrance == Motion::ScaleAndFade) {
        if (engine::Transform* body = At(entry->_transforms, 1)) {
            // Stops a hide still shrinking this body; its completion would switch the root off
            // under the new showing.
            engine::DOTween::Kill(body);
            body->set_localScale(engine::Vector3(0.0f));
            engine::DOScale(body, 1.0f, kTweenDuration)->SetEase(engine::Ease::InQuint);
        }
    }
    if (entrance == Motion::ScaleAndFade) {
        if (engine::Image* backdrop = At(entry->_images, 0)) {
            engine::DOTween::Kill(backdrop);
            engine::DOFade(backdrop, kBackdropAlpha, kTweenDuration);
        }
    }

    for (std::size_t i = 0; i < optionalCallbacks.size(); ++i) {
        // Empty callbacks are skipped before the range check, so with two objects an empty third
        // callback logs nothing.
        if (!optionalCallbacks[i]) continue;
        if (i >= entry->OptionalObjects.size()) {
            engine::Debug::LogError("IndexOutOfRangeException: Index was outside the bounds of the array.");
            break;
        }
        engine::Object* target = entry->OptionalObjects[i].Get();
        engine::CallGuarded("scene popup optional callback", this, [&] { optionalCallbacks[i](target); });
    }
}

void TwinablePopupsActions::HidePopup(TwinablePopup popup) {
    const Motion exit = ExitOf(popup);
    if (exit == Motion::None) return;
    TwinablePopupObject* entry = Find(popup);
    if (entry == nullptr) {
        engine::Debug::LogError("TwinablePopupsActions: no scene popup " + ToString(popup) + " to hide");
        return;
    }
    // Held as a Ref because the lambda may run at the end of a tween, when the root could be gone.
    engine::Ref<engine::Transform> root = At(entry->_transforms, 0);
    auto deactivateRoot = [root] {
        if (engine::Transform* t = root.Get()) t->gameObject()->SetActive(false);
    };
    if (exit == Motion::Instant) {
        deactivateRoot();
        return;
    }
    if (exit == Motion::ScaleAndFade) {
        // Fades alongside the body; only the body's tween switches the root off.
        if (engine::Image* backdrop = At(entry->_images, 0)) {
            engine::DOTween::Kill(backdrop);
            engine::DOFade(backdrop, 0.0f, kTweenDuration);
        }
    }
    engine::Transform* body = At(entry->_transforms, 1);
    // With no body there is no tween to wait for, so the root goes off at once.
    if (body == nullptr) {
        deactivateRoot();
        return;
    }
    engine::DOTween::Kill(body);
    engine::DOScale(body, 0.0f, kTweenDuration)->SetEase(engine::Ease::OutQuint)->OnComplete(deactivateRoot);
}

}  // namespace mx
