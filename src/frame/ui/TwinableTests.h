#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Developer shortcuts wired to buttons of a test scene.
class TwinableTests : public engine::MonoBehaviour {
public:
    TwinableTests() = default;
    TwinableTests(const TwinableTests&) = default;

    void ShowLoaderPopup();
    void ShowStartOpeningLootboxPopup();
    void ShowTestPopup() {}
};

}  // namespace mx
