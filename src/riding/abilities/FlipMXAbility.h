#pragma once
// Counts forward and backward flips from the pitch of its own node (the bike body): a flip is counted
// as soon as the bike has turned past upside down from level (190 degrees forward, 180 backward), and
// the n-th flip of one air time raises the n-th name (the fifth and later ones all the fifth). The
// next flip counts only after the bike has been within 20 degrees of level again. Each count raises
// the core's trick-start event with the catalogue index of the name.
#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class FlipMXAbility : public engine::MonoBehaviour {
public:
    FlipMXAbility() = default;
    FlipMXAbility(const FlipMXAbility&) = default;

    // The signed pitch of the node in degrees, -180..180: nose down positive, nose up negative.
    float PitchAngle() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    engine::Ref<CoreMX> _core;
    float _latestFlipAngle = 0.0f;
    bool _isForwardFlip = false;
    bool _isBackFlip = false;
    bool _isCanCheck = false;
    int _forwardFlipCounter = 0;
    int _backFlipCounter = 0;
    std::array<std::string, 5> ForwardFlipNames = {"Frontflip", "DoubleFrontflip", "TripleFrontflip",
                                                   "QuadrupleFrontflip", "PentaFrontflip"};
    std::array<std::string, 5> BackFlipNames = {"Backflip", "DoubleBackflip", "TripleBackflip", "QuadrupleBackflip",
                                                "PentaBackflip"};

private:
    void OnGroundedStateChange();
    void Raise(const std::string& name);
    engine::Ref<CoreMX> _listening;
};

}  // namespace mx
