#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace mx {

// A highlight that shows as its rectangle slides in: opacity 0 at x = 0 up to 1 at x = 20 and beyond.
class HighlightHelper : public engine::MonoBehaviour {
public:
    HighlightHelper() = default;
    HighlightHelper(const HighlightHelper&) = default;

    static constexpr float FullAt = 20.0f;

    engine::Ref<engine::Image> Highlight;
    engine::Ref<engine::RectTransform> thisRect;

    void Update() override;
};

}  // namespace mx
