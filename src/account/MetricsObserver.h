#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "src/account/protocol/AssignTypes.h"

namespace mx {

// Beside a button: each click counts `_metricsType` with the operation and value set in the scene.
class MetricsObserver : public engine::MonoBehaviour {
public:
    MetricsObserver() = default;
    MetricsObserver(const MetricsObserver&) = default;

    std::string _metricsType;
    AssignTypes _assignType = AssignTypes::inc;
    int value = 0;

    void Start() override;
    void OnClick();
};

}  // namespace mx
