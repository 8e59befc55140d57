#pragma once
// A fixed third-order spherical-harmonics probe (27 coefficients, nine per colour channel), shipped as
// content: {"probe": [27 numbers]}.
#include <array>
#include <memory>
#include <string>

namespace mx {

struct LightProbeAsset {
    std::array<float, 27> probe{};

    // Null, with an error line, when the asset is missing or has not 27 numbers.
    static std::shared_ptr<LightProbeAsset> Load(const std::string& asset);
};

}  // namespace mx
