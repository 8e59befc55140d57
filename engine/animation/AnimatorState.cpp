/*
 * Turns one parameter value into weights for a row of clips, and picks the heaviest clip from
 * those same weights. At most two neighbouring children have a weight above zero, and the weights
 * of a non-empty tree sum to 1.
 */
#include "engine/animation/AnimatorState.h"

#include <cmath>

namespace engine {

std::vector<float> BlendTree1D::Weights(float v) const {
    std::vector<float> w(children.size(), 0.0f);
    if (children.empty()) return w;
    // NaN and both infinities land on the first child, as does a value at or below its threshold.
    if (!std::isfinite(v) || v <= children.front().first) {
        w.front() = 1.0f;
        return w;
    }
    if (v >= children.back().first) {
        w.back() = 1.0f;
        return w;
    }
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        const float a = children[i].first, b = children[i + 1].first;
        if (v >= a && v <= b) {
            // With thresholds 0 and 10, a value of 2.5 gives f = 0.25, so weights 0.75 and 0.25.
            // Equal thresholds give f = 0 instead of dividing by zero.
            const float f = b > a ? (v - a) / (b - a) : 0.0f;
            w[i] = 1.0f - f;
            w[i + 1] = f;
            break;
        }
    }
    return w;
}

int BlendTree1D::Dominant(float v) const {
    const auto w = Weights(v);
    int best = -1;
    for (size_t i = 0; i < w.size(); ++i) {
        // The strict comparison lets the lower index win a tie.
        if (best < 0 || w[i] > w[best]) best = static_cast<int>(i);
    }
    return best;
}

}  // namespace engine
