/*
 * Sets the badge's visibility each time the object is enabled; without a MenuLevels instance the
 * badge is hidden.
 */
#include "src/levels/menus/CheckEarlyAccess.h"

#include "src/levels/MenuLevels.h"

namespace mx {

void CheckEarlyAccess::OnEnable() {
    engine::Image* badge = _badge.Get();
    if (badge == nullptr) return;
    MenuLevels* menus = MenuLevels::Instance();
    badge->set_enabled(menus != nullptr && menus->CheckEarlyAccess(_discipline));
}

}  // namespace mx
