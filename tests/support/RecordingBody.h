#pragma once

// A bike body for the riding and ability rules checked step by step: it remembers every force added to
// it and answers the motion a test gives it.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/physics/ForceMode.h"
#include "src/riding/VehicleBody.h"

namespace mx::test {

class RecordingBody : public mx::VehicleBody {
public:
    struct Call {
        enum class Kind { Torque, ForceAtPosition } kind;
        engine::Vector3 value;
        engine::Vector3 position;
        engine::ForceMode mode;
    };

    engine::Vector3 velocity() const override { return v; }
    engine::Vector3 angularVelocity() const override { return w; }
    engine::Quaternion rotation() const override { return q; }
    engine::Vector3 position() const override { return p; }
    engine::Vector3 up() const override { return q * engine::Vector3(0.0f, 1.0f, 0.0f); }
    void AddTorque(const engine::Vector3& torque, engine::ForceMode mode) override {
        calls.push_back({Call::Kind::Torque, torque, engine::Vector3(0.0f), mode});
    }
    void AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& at, engine::ForceMode mode) override {
        calls.push_back({Call::Kind::ForceAtPosition, force, at, mode});
    }
    std::vector<float> TorquesZ() const {
        std::vector<float> out;
        for (const Call& c : calls)
            if (c.kind == Call::Kind::Torque) out.push_back(c.value.z);
        return out;
    }

    engine::Vector3 v{0.0f};
    engine::Vector3 w{0.0f};
    engine::Quaternion q{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 p{0.0f};
    std::vector<Call> calls;
};

}  // namespace mx::test
