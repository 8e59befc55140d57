#pragma once

#include "engine/core/Event.h"

namespace mx {

class UIChildMotion;

// A component event carrying the panel that raised it.
class UIChildMotionEvent : public engine::Event<UIChildMotion*> {};

}  // namespace mx
