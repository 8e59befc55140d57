#pragma once
// The head-look states belong to the riding code; replays store them as they are.
#include "src/riding/abilities/HeadLookState.h"
