#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "src/frame/ui/IBasePopup.h"

namespace engine {
class RectTransform;
}

namespace mx {

// Base of every template popup. The look fields are set by the template; a template that does not set
// them dims the screen with black at 0.7 and shows no light.
class BasePopup : public engine::MonoBehaviour, public IBasePopup {
public:
    BasePopup() = default;
    BasePopup(const BasePopup&) = default;

    engine::Event<IBasePopup*> PopupClosedEvent;

    void AddPopupClosedEvent(const ClosedHandler& handler) override;
    void RemovePopupClosedEvent(const ClosedHandler& handler) override;
    engine::GameObject* gameObject() const override { return engine::Component::gameObject(); }
    engine::Transform* transform() const override { return engine::Component::transform(); }
    bool ShowBg() const override { return _showBg; }
    bool ShowLight() const override { return _showLight; }
    engine::Color BgColor() const override { return _bgColor; }

    std::string AnalyticsName() const override { return {}; }
    // Closes at once. A popup with an exit animation overrides this and calls BasePopup::Close when
    // its animation ends (AnimatedClose does exactly that).
    void Close() override;
    virtual void CompleteClose();

    void set_showBg(bool value) { _showBg = value; }
    void set_showLight(bool value) { _showLight = value; }
    void set_bgColor(engine::Color value) { _bgColor = value; }

    // The popup's rectangle (null for a popup built without one).
    engine::RectTransform* rectTransform() const;

    // Popups scale their rectangle 0.9 -> 1 over 0.24 s when shown, and those with an animated exit
    // 1 -> 0.9 over 0.24 s before closing.
    static constexpr float kScaleSmall = 0.9f;
    static constexpr float kScaleDuration = 0.24f;

protected:
    // The usual opening scale.
    void AnimateShow();
    // The usual animated exit, then BasePopup::Close. A second call while the exit runs does nothing.
    void AnimatedClose();

private:
    bool _showBg = true;
    engine::Color _bgColor{0.0f, 0.0f, 0.0f, 0.7f};
    bool _showLight = false;
    bool _closing = false;
};

}  // namespace mx
