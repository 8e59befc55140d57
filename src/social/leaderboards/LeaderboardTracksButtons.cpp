/*
 * Slides the pressed track button out and the others back, a little each frame.
 * InitializeTracksButtons collects the buttons and their two end positions into parallel vectors,
 * a click sets _currentBtn through Show, and Update moves the buttons towards the end that fits.
 * The vectors must keep the same length and order, as one index serves them all.
 */
#include "src/social/leaderboards/LeaderboardTracksButtons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/frame/QuorExt.h"

namespace mx {

void LeaderboardTracksButtons::InitializeTracksButtons() {
    _currentBtn = 0;
    for (const auto& button : _buttons) {
        // Clears the listeners of the buttons from the last run, including those added by others,
        // so Leaderboard::Show replaces its buttons before calling this.
        if (engine::Button* b = button.Get()) b->onClick.RemoveAll();
    }
    _buttons.clear();
    _pressedOffset.clear();
    _unPressedOffset.clear();
    _highlights.clear();
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(false)) {
        engine::Transform* parent = button->transform()->parent();
        if (parent == nullptr || !parent->gameObject()->activeSelf()) continue;
        const engine::Vector3 local = button->transform()->localPosition();
        const int index = static_cast<int>(_buttons.size());
        _buttons.emplace_back(button);
        // Despite the name this is a full position. Both ends come from where the button stands
        // now, so calling this with a button slid out would make that its resting place.
        _pressedOffset.push_back(local + offset);
        _unPressedOffset.push_back(local);
        engine::Ref<LeaderboardTracksButtons> self(this);
        button->onClick.Add([self, index] {
            if (LeaderboardTracksButtons* row = self.Get()) row->Show(index);
        });
        engine::Image* highlight = nullptr;
        for (engine::Image* image : button->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
            if (image->gameObject() != button->gameObject() && image->gameObject()->name() == "HighLight") {
                highlight = image;
                break;
            }
        }
        // Added even when null, to keep the indexes in step.
        _highlights.emplace_back(highlight);
    }
}

void LeaderboardTracksButtons::Show(int index) {
    _currentBtn = index;
}

void LeaderboardTracksButtons::Hide(int index) {
    // No button has index -1, so they all slide back.
    if (_currentBtn == index) _currentBtn = -1;
}

void LeaderboardTracksButtons::Update() {
    const float step = static_cast<float>(speed) * engine::Time::deltaTime();
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        engine::Button* button = _buttons[i].Get();
        if (button == nullptr) continue;
        engine::Transform* t = button->transform();
        const engine::Vector3 target = static_cast<int>(i) == _currentBtn ? _pressedOffset[i] : _unPressedOffset[i];
        const engine::Vector3 from = t->localPosition();
        const engine::Vector3 delta = target - from;
        const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
        // Snaps to the target once it is within one step, which prevents overshooting and dividing
        // by zero. At speed 10 and a frame of 0.02 s the step is 0.2, so a button 5 away covers 4
        // percent of the way.
        t->set_localPosition(distance <= step || distance == 0.0f ? target : from + delta * (step / distance));
        if (!AdditionalHighlight) continue;
        const float span = _pressedOffset[i].x - _unPressedOffset[i].x;
        // The fade follows the x movement alone: resting at 0 and pressed at 20, a button at 5
        // gets 0.25. With no x offset the highlight stays at 0.
        const float alpha = span != 0.0f ? (t->localPosition().x - _unPressedOffset[i].x) / span : 0.0f;
        QuorExt::SetAlpha(_highlights[i].Get(), std::clamp(alpha, 0.0f, 1.0f));
    }
}

}  // namespace mx
