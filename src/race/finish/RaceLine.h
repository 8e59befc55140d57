#pragma once
// The start and end of a line, used by the FMX training scene.
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace mx {

struct RaceLine {
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> EndPoint;
};

}  // namespace mx
