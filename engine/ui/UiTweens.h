#pragma once

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/tween/Tweener.h"

#include <string>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class TextGraphic;

// Tween shortcuts of UI objects. Each tween targets the object it animates (DOTween::Kill /
// Complete reach it) and dies quietly when that object is destroyed; a null object logs an
// error and gives an inactive tween.
std::shared_ptr<Tweener<float>> DOFade(Graphic* g, float endAlpha, float duration);
std::shared_ptr<Tweener<float>> DOFade(CanvasGroup* g, float endAlpha, float duration);
std::shared_ptr<Tweener<Color>> DOColor(Graphic* g, Color end, float duration);
std::shared_ptr<Tweener<float>> DOFillAmount(Image* image, float end, float duration);
std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform* rect, Vector2 end, float duration);
std::shared_ptr<Tweener<float>> DOAnchorPosX(RectTransform* rect, float end, float duration);
std::shared_ptr<Tweener<float>> DOAnchorPosY(RectTransform* rect, float end, float duration);
std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform* rect, Vector2 end, float duration);
std::shared_ptr<Tweener<Vector2>> DONormalizedPos(ScrollRect* scroll, Vector2 end, float duration);
std::shared_ptr<Tweener<float>> DOHorizontalNormalizedPos(ScrollRect* scroll, float end, float duration);
std::shared_ptr<Tweener<float>> DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration);
std::shared_ptr<Tweener<float>> DOValue(Slider* slider, float end, float duration);
// Types `text` out: from the current text when it is a prefix of the new one, else from empty,
// one code point at a time over the duration (rich-text tags are typed as written).
std::shared_ptr<Tweener<int>> DOText(TextGraphic* label, std::string text, float duration);

}  // namespace engine
