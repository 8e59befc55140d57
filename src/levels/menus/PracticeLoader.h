#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// The FMX foam-pit practice's start: the fuel of one FMX practice race is checked here (the training
// scene charges it); short, the low-fuel popup offers the currency shop's fuel tab.
class PracticeLoader : public engine::MonoBehaviour {
public:
    PracticeLoader() = default;
    PracticeLoader(const PracticeLoader&) = default;

    // True when the practice scene was asked for.
    bool LoadPractice(int index);
};

}  // namespace mx
