#pragma once
// Shared fixture of the riding tests: a fresh headless engine per test (one physics step per frame),
// the riding input reset around each test, vehicles spawned from the registered rider template, and a
// recording body that stands in for the bike body where the core's arithmetic is checked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/VehicleBody.h"
#include "src/riding/WheelMXTrigger.h"
#include "tests/support/RecordingBody.h"
#include "tests/support/RidingFixture.h"

namespace ridetest {

constexpr float kDt = mx::test::kRidingDt;

using RecordingBody = mx::test::RecordingBody;

class RidingTest : public mx::test::RidingFixture {
protected:
    RidingTest() : RidingFixture("mx_riding_persistent", &mx::RiderTemplates::InstallDefaults) {}

    mx::CoreMX* Spawn(const engine::Vector3& position, float pitchDegrees = 0.0f) {
        return mx::test::SpawnBike1975(position, pitchDegrees);
    }
};

}  // namespace ridetest
