#include "src/frame/buttons/AnimationButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "src/frame/QuorExt.h"

namespace mx {

namespace {

engine::Image* FindHighlight(engine::Button& button) {
    for (engine::Image* image : button.GetComponentsInChildren<engine::Image>(false)) {
        if (image->gameObject()->name() == AnimationButton::HighlightName) return image;
    }
    return nullptr;
}

}  // namespace

void AnimationButton::Start() {
    Rebuild();
}

void AnimationButton::Rebuild() {
    for (std::size_t i = 0; i < buttons.size() && i < clicks_.size(); ++i) {
        if (engine::Button* button = buttons[i].Get()) button->onClick.Remove(clicks_[i]);
    }
    clicks_.clear();
    PressedOffset.clear();
    UnPressedOffset.clear();
    for (const auto& highlight : Highlights) {
        if (engine::Image* image = highlight.Get()) engine::Object::Destroy(image->gameObject());
    }
    Highlights.clear();
    buttons.clear();
    for (engine::Button* button : GetComponentsInChildren<engine::Button>(false)) buttons.emplace_back(button);
    currentBtn = startIndex;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].Get();
        const engine::Vector3 rest = button->transform()->localPosition();
        UnPressedOffset.push_back(rest);
        PressedOffset.push_back(rest + offset);
        const int index = static_cast<int>(i);
        clicks_.push_back(
            button->onClick.Add(engine::Delegate<void()>::Lambda(this, [this, index] { currentBtn = index; })));
        Highlights.emplace_back(FindHighlight(*button));
    }
}

void AnimationButton::Update() {
    if (!buttons.empty() && !buttons.front()) Rebuild();
    const float step = static_cast<float>(speed) * engine::Time::deltaTime();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].Get();
        if (button == nullptr) continue;
        engine::Transform* tab = button->transform();
        const bool chosen = static_cast<int>(i) == currentBtn;
        tab->set_localPosition(engine::VectorMath::MoveTowards(tab->localPosition(),
                                                               chosen ? PressedOffset[i] : UnPressedOffset[i], step));
        if (!AdditionalHighlight) continue;
        if (engine::Image* highlight = Highlights[i].Get()) {
            const float out = engine::Mathf::Clamp01(
                engine::Mathf::InverseLerp(UnPressedOffset[i].x, PressedOffset[i].x, tab->localPosition().x));
            QuorExt::SetAlpha(highlight, out);
        }
    }
}

}  // namespace mx
