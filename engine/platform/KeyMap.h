#pragma once
// SDL key codes to the engine's key codes.
#include "engine/input/KeyCode.h"

namespace engine::platform {

// KeyCode::None for keys the engine has no code for.
KeyCode KeyFromSdl(int sdlKey);

}  // namespace engine::platform
