/*
 * Builds tweens that each animate one property of a UI object, from a getter and a setter handed
 * to a shared helper. The helper wraps both so that they look the object up again at each call,
 * which lets a tween outlive its object. Shortcuts for a single component read the whole value,
 * change that component and write it back, leaving the rest as other code last set it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Debug.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextGraphic.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// V is named by the caller and the other types are deduced; get and set take the object by
// reference and are not called without one. The result is not left empty for a missing target, so
// callers can chain on it without a null test; `what` names the shortcut in the log.
template <class V, class T, class G, class S>
std::shared_ptr<Tweener<V>> Make(T* obj, V end, float duration, G get, S set, const char* what) {
    // The callbacks capture this Ref and not the raw pointer, because the object may be destroyed
    // while the tween runs. Reads then give a default value and writes do nothing.
    Ref<T> ref(obj);
    auto tw = DOTween::To<V>(
        [ref, get]() -> V {
            T* x = ref.Get();
            return x ? get(*x) : V{};
        },
        [ref, set](const V& v) {
            if (T* x = ref.Get()) set(*x, v);
        },
        end, duration);
    // Checked after the tween is built, so that there is a killed tween to hand back.
    if (!obj) {
        Debug::LogError(std::string(what) + ": the target is missing");
        tw->Kill();
        return tw;
    }
    tw->SetTarget(obj);
    return tw;
}

}  // namespace

std::shared_ptr<Tweener<float>> DOFade(Graphic* g, float end, float d) {
    return Make<float>(
        g, end, d, [](Graphic& x) { return x.color().a; },
        [](Graphic& x, float a) {
            // The colour is read anew at each write, so red, green and blue changed during the
            // fade survive. A DOColor on the same graphic also writes alpha, and the later write
            // in a frame wins.
            Color c = x.color();
            c.a = a;
            x.set_color(c);
        },
        "DOFade");
}
std::shared_ptr<Tweener<float>> DOFade(CanvasGroup* g, float end, float d) {
    return Make<float>(
        g, end, d, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float a) { x.set_alpha(a); }, "DOFade");
}
std::shared_ptr<Tweener<Color>> DOColor(Graphic* g, Color end, float d) {
    return Make<Color>(
        g, end, d, [](Graphic& x) { return x.color(); }, [](Graphic& x, const Color& c) { x.set_color(c); }, "DOColor");
}
std::shared_ptr<Tweener<float>> DOFillAmount(Image* image, float end, float d) {
    return Make<float>(
        image, end, d, [](Image& x) { return x.fillAmount(); }, [](Image& x, float v) { x.set_fillAmount(v); },
        "DOFillAmount");
}
std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform* r, Vector2 end, float d) {
    return Make<Vector2>(
        r, end, d, [](RectTransform& x) { return x.anchoredPosition(); },
        [](RectTransform& x, const Vector2& v) { x.set_anchoredPosition(v); }, "DOAnchorPos");
}
std::shared_ptr<Tweener<float>> DOAnchorPosX(RectTransform* r, float end, float d) {
    return Make<float>(
        r, end, d, [](RectTransform& x) { return x.anchoredPosition().x; },
        [](RectTransform& x, float v) {
            // Only x is replaced, so this can run beside DOAnchorPosY; together with DOAnchorPos
            // both would write x.
            Vector2 p = x.anchoredPosition();
            p.x = v;
            x.set_anchoredPosition(p);
        },
        "DOAnchorPosX");
}
std::shared_ptr<Tweener<float>> DOAnchorPosY(RectTransform* r, float end, float d) {
    return Make<float>(
        r, end, d, [](RectTransform& x) { return x.anchoredPosition().y; },
        [](RectTransform& x, float v) {
            Vector2 p = x.anchoredPosition();
            p.y = v;
            x.set_anchoredPosition(p);
        },
        "DOAnchorPosY");
}
std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform* r, Vector2 end, float d) {
    return Make<Vector2>(
        r, end, d, [](RectTransform& x) { return x.sizeDelta(); },
        [](RectTransform& x, const Vector2& v) { x.set_sizeDelta(v); }, "DOSizeDelta");
}
std::shared_ptr<Tweener<Vector2>> DONormalizedPos(ScrollRect* s, Vector2 end, float d) {
    return Make<Vector2>(
        s, end, d, [](ScrollRect& x) { return x.normalizedPosition(); },
        [](ScrollRect& x, const Vector2& v) { x.set_normalizedPosition(v); }, "DONormalizedPos");
}
std::shared_ptr<Tweener<float>> DOHorizontalNormalizedPos(ScrollRect* s, float end, float d) {
    return Make<float>(
        s, end, d, [](ScrollRect& x) { return x.horizontalNormalizedPosition(); },
        [](ScrollRect& x, float v) { x.set_horizontalNormalizedPosition(v); }, "DOHorizontalNormalizedPos");
}
std::shared_ptr<Tweener<float>> DOVerticalNormalizedPos(ScrollRect* s, float end, float d) {
    return Make<float>(
        s, end, d, [](ScrollRect& x) { return x.verticalNormalizedPosition(); },
        [](ScrollRect& x, float v) { x.set_verticalNormalizedPosition(v); }, "DOVerticalNormalizedPos");
}
std::shared_ptr<Tweener<float>> DOValue(Slider* s, float end, float d) {
    // Writes with set_value and not the silent setter, so listeners can follow the slider during
    // the tween.
    return Make<float>(
        s, end, d, [](Slider& x) { return x.value(); }, [](Slider& x, float v) { x.set_value(v); }, "DOValue");
}

// Types the text out by tweening how many characters show, counted on the raw string with its
// tags.
std::shared_ptr<Tweener<int>> DOText(TextGraphic* label, std::string text, float d) {
    std::string current = label ? label->text() : std::string();
    // Typing goes on from a label that already holds the beginning: "Hel" towards "Hello" starts
    // at 3 and ends at 5. "Bye" does not match and starts at 0, as does "Hello" towards the
    // shorter "Hel". An empty label matches and also gives 0.
    int start = (label && text.compare(0, current.size(), current) == 0) ? Utf8::Length(current) : 0;
    int total = Utf8::Length(text);
    // The getter returns the count found at creation, not the label's present length. The setter
    // keeps its own copy of the full text, since it runs after this function has returned.
    auto tw = Make<int>(
        label, total, d, [start](TextGraphic&) { return start; },
        [text](TextGraphic& x, int n) { x.set_text(Utf8::Prefix(text, n)); }, "DOText");
    return tw;
}

}  // namespace engine
