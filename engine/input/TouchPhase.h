/*
 * Names the stages of a touch, from first contact to its end.
 */
#pragma once

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
