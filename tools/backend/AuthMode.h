#pragma once

namespace backend {

// How a route treats "Authorization: Bearer": not looked at, required, or checked only when sent.
enum class AuthMode { None, Required, Optional };

}  // namespace backend
