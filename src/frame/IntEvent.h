#pragma once

#include "engine/core/Event.h"

namespace mx {

// A serializable component event with one int (carousel item selected, ad button finished...).
class IntEvent : public engine::Event<int> {};

}  // namespace mx
