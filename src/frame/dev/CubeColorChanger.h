#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

// Gives its mesh a colour picked at random from _colors when it starts.
class CubeColorChanger : public engine::MonoBehaviour {
public:
    CubeColorChanger() = default;
    CubeColorChanger(const CubeColorChanger&) = default;

    std::vector<engine::Color> _colors;

    void Start() override;
};

}  // namespace mx
