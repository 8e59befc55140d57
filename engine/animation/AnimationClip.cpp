/*
 * Keeps a clip's events in time order, whether they come one by one or as a whole list.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(const AnimationEvent& e) {
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, e);
}

void AnimationClip::set_events(std::vector<AnimationEvent> e) {
    events_ = std::move(e);
    // Stable, so events with equal times keep their given order, as in AddEvent.
    std::stable_sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

}  // namespace engine
