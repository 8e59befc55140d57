/*
 * Swings the object's scale between 1 and 1 + lenght, alike on each axis.
 */
#include "src/frame/dev/PinPong.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace mx {

void PinPong::Update() {
    // t divides the time below, so 0 leaves the scale alone.
    if (t == 0.0f) return;
    const float scale = 1.0f + engine::Mathf::PingPong(engine::Time::time() / t, lenght);
    transform()->set_localScale({scale, scale, scale});
}

}  // namespace mx
