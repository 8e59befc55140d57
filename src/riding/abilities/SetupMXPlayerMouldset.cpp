/*
 * Scales body masses and the hips' y drive by two percentages, measured from remembered first-seen
 * values so that repeated calls do not compound.
 */
#include "src/riding/abilities/SetupMXPlayerMouldset.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/StringUtil.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace mx {

namespace {

float Percentage(float value, const char* name) {
    // NaN would fail the comparison anyway; isfinite is what stops infinity.
    if (std::isfinite(value) && value > 0.0f) return value;
    engine::Debug::LogError(
        engine::Str("SetupMXPlayerMouldset: \"", name, "\" of ", value, " is not a positive percentage; 100 is used"));
    return 100.0f;
}

}  // namespace

void SetupMXPlayerMouldset::SetupMouldsetMass(float mass, float massRider) {
    mass = Percentage(mass, "Mass");
    massRider = Percentage(massRider, "MassRider");

    for (const engine::Ref<engine::Rigidbody>& ref : _rigidbodies) {
        engine::Rigidbody* body = ref.Get();
        if (body == nullptr) continue;
        RigidbodyItem* item = nullptr;
        for (RigidbodyItem& known : _rigidbodyItems)
            if (known.Rigidbody == ref) item = &known;
        if (item == nullptr) {
            // The pointer taken next is used before another push_back can move the items.
            _rigidbodyItems.push_back({body->mass(), ref});
            item = &_rigidbodyItems.back();
        }
        // A default of 80 gives 100 at 125 percent, then 40 at 50 percent.
        body->set_mass(item->DefaultMass * mass / 100.0f);
    }

    engine::ConfigurableJoint* hips = _hipsJoint.Get();
    if (hips == nullptr) {
        engine::Debug::LogError("Hips Joint is not set");
        return;
    }
    engine::JointDrive drive = hips->yDrive();
    if (!defaultRiderMass) defaultRiderMass = drive.positionSpring;
    // The spring as the last call left it, matching the present damper: going from 1500 back to
    // 1000 takes a damper of 60 to 40.
    const float old = drive.positionSpring;
    drive.positionSpring = *defaultRiderMass * massRider / 100.0f;
    // The damper keeps its ratio to the spring; a spring of 0 has no ratio to keep.
    if (old > 0.0f) drive.positionDamper = drive.positionDamper * (drive.positionSpring / old);
    hips->set_yDrive(drive);
}

}  // namespace mx
