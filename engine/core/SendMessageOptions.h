#pragma once

namespace engine {

// RequireReceiver logs an error when no component handles the message.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace engine
