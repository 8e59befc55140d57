#pragma once
// Marks a lap line in a track scene.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class LapLine : public engine::MonoBehaviour {};

}  // namespace mx
