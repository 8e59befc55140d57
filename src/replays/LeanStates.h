#pragma once
// The rider's lean states belong to the riding code; replays store them as they are.
#include "src/riding/abilities/LeanStates.h"
