/*
 * Lays out child rectangles around a circle when the Set flag is raised, then clears the flag, so
 * another layout needs it raised again.
 */
#include "src/frame/views/CircleLayoutGroup.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace mx {

void CircleLayoutGroup::Update() {
    if (!Set) return;
    Set = false;
    engine::Transform* parent = transform();
    int placed = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (rect == nullptr || !child->gameObject()->activeSelf()) continue;
        // The angle counts placed children, so skipped ones leave no gap. With the defaults, the
        // third placed child sits at 60 degrees, about (50, 86.6).
        const double angle = (static_cast<double>(Step) * placed + StartAngle) * std::numbers::pi / 180.0;
        rect->set_anchoredPosition(
            {static_cast<float>(Radius * std::cos(angle)), static_cast<float>(Radius * std::sin(angle))});
        ++placed;
    }
}

}  // namespace mx
