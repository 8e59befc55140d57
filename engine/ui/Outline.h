#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// An outline of the graphic on the same object: the shadow repeated on four sides.
class Outline : public Shadow {
public:
    Outline() = default;
    Outline(const Outline&) = default;
};

}  // namespace engine
