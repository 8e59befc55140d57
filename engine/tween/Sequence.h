#pragma once

#include "engine/tween/TweenSettings.h"

#include <vector>

namespace engine {

// Tweens placed on one timeline and played as one tween. A tween added to a sequence is
// owned by it from then on: the library stops updating it on its own, and its delay becomes
// an offset on the timeline. Nested tweens read their start values when the sequence reaches
// them, so two moves of one object in a row chain naturally. A sequence's own ease defaults to
// Linear (the ease shapes its whole timeline); loops replay the whole timeline.
class Sequence : public TweenSettings<Sequence> {
public:
    static std::shared_ptr<Sequence> Create();

    // At the end of the timeline.
    std::shared_ptr<Sequence> Append(const TweenPtr& tween);
    // At the same time as the tween added last.
    std::shared_ptr<Sequence> Join(const TweenPtr& tween);
    std::shared_ptr<Sequence> Insert(float atPosition, const TweenPtr& tween);
    // Moves everything later by the tween's length and places it at the start.
    std::shared_ptr<Sequence> Prepend(const TweenPtr& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(TweenCallback callback);
    std::shared_ptr<Sequence> InsertCallback(float atPosition, TweenCallback callback);

    int nestedCount() const { return static_cast<int>(items_.size()); }

protected:
    Sequence();
    bool Startup() override { return true; }
    void ApplyAt(int loop, float position, bool backwards) override;
    void OnKilled() override;

private:
    struct Item {
        TweenPtr tween;  // null for a callback
        TweenCallback callback;
        float start = 0.f;   // timeline position where it begins (its delay included)
        bool fired = false;  // callbacks: already run in the current loop
    };
    bool Adopt(const TweenPtr& tween);
    void Place(const TweenPtr& tween, float at);
    void Recompute();
    static float Length(const Tween& t);

    std::vector<Item> items_;
    float lastStart_ = 0.f;
    float prevPos_ = -1.f;
    int prevLoop_ = 0;
};

}  // namespace engine
