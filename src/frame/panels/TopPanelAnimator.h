#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace mx {

// Slides a bar between its shown and hidden places over `speed` seconds. The hidden place is `offset`
// along _offsetVector from the shown one, or half a screen to the right with linkToScreenSize.
class TopPanelAnimator : public engine::MonoBehaviour {
public:
    TopPanelAnimator() = default;
    TopPanelAnimator(const TopPanelAnimator&) = default;

    static TopPanelAnimator* Instance() { return instance_.Get(); }

    float offset = 10.0f;
    float speed = 10.0f;  // the duration of a move, in seconds
    bool _isShowed = true;
    engine::Vector3 _offsetVector{0.0f, 1.0f, 0.0f};
    engine::Vector3 _showPos{0.0f};
    engine::Vector3 _hidePos{0.0f};
    engine::Event<> OnShow;
    bool linkToScreenSize = false;
    engine::Vector2 screenPosition{0.0f};

    bool IsShow() const { return _isShowed; }
    void set_IsShow(bool shown) { _isShowed = shown; }

    void Show();
    void Hide();

    void Start() override;
    void OnDestroy() override;

private:
    void MoveTo(const engine::Vector3& place);

    std::shared_ptr<engine::Tween> _tween;
    static inline engine::Ref<TopPanelAnimator> instance_;
};

}  // namespace mx
