#pragma once

// Curves wrap with the same modes as animation clips; the enum lives with the clip.
// Clamp is spelled Once there (the same mode).
#include "engine/animation/AnimationClip.h"
