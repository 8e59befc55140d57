#pragma once
// The weekly league comes from the content code's type; the game service sends it as an integer.
#include "src/content/Rank.h"
