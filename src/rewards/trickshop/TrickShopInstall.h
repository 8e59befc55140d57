#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace mx {

// The menu's trick shop as the scene builder places it: the tier shop, the scrub, whip and 360 variant
// tabs with their toggles, and each tab's tip.
class TrickShopInstall {
public:
    TrickShopInstall() = delete;

    static void BuildMenu(engine::Transform* parent);
};

}  // namespace mx
