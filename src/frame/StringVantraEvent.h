#pragma once

#include <string>

#include "engine/core/Event.h"

namespace mx {

// A serializable component event with one text (trophy sum changed, social sign-in completed...).
class StringVantraEvent : public engine::Event<const std::string&> {};

}  // namespace mx
