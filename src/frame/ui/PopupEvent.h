#pragma once

#include "engine/core/Event.h"
#include "src/frame/ui/PopupType.h"

namespace mx {

// A component event carrying a popup id, for wiring scene objects together.
class PopupEvent : public engine::Event<PopupType> {};

}  // namespace mx
