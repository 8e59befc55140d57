/*
 * Takes the transform's place at start, derives the shown and hidden places from it, and tweens
 * between them on request. Start has to run before Show or Hide, which move to the places it
 * stores.
 */
#include "src/frame/panels/TopPanelAnimator.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace mx {

void TopPanelAnimator::Start() {
    instance_ = this;
    const engine::Vector3 here = transform()->position();
    _showPos = here;
    if (linkToScreenSize) {
        _hidePos = {here.x + static_cast<float>(engine::Screen::width()) / 2.0f, here.y, 0.0f};
        transform()->set_position(_isShowed ? _showPos : _hidePos);
    } else if (_isShowed) {
        _hidePos = here + _offsetVector * offset;
    } else {
        // Starting hidden, the scene place is the hidden one: at y 100 with offset 10 along +y,
        // the shown place is y 90.
        _hidePos = here;
        _showPos = here - _offsetVector * offset;
    }
}

void TopPanelAnimator::OnDestroy() {
    if (_tween && _tween->IsActive()) _tween->Kill();
    if (instance_.Get() == this) instance_.Reset();
}

void TopPanelAnimator::MoveTo(const engine::Vector3& place) {
    // A running move is stopped first, or two tweens would drive the same transform.
    if (_tween && _tween->IsActive()) _tween->Kill();
    _tween = engine::DOMove(transform(), place, speed);
}

void TopPanelAnimator::Show() {
    if (_isShowed) return;
    _isShowed = true;
    MoveTo(_showPos);
    OnShow.Invoke();
}

void TopPanelAnimator::Hide() {
    if (!_isShowed) return;
    _isShowed = false;
    MoveTo(_hidePos);
}

}  // namespace mx
