#pragma once

#include "engine/ui/ScrollRect.h"

namespace mx {

// A scroll view whose vertical scrollbar handle keeps one size however long the content is.
class ScrollRect_HandleFix : public engine::ScrollRect {
public:
    ScrollRect_HandleFix() = default;
    ScrollRect_HandleFix(const ScrollRect_HandleFix&) = default;

    static constexpr float HandleSize = 0.2f;

    void LateUpdate() override;
    void SetLayoutVertical() override;

private:
    void FixHandle();
};

}  // namespace mx
