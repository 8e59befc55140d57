/*
 * Spins an object about its own z axis at a constant speed in degrees per second, scaled by frame
 * time.
 */
#include "src/presentation/decorations/WindGenBladesRotation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace mx {

void WindGenBladesRotation::Start() {
    constexpr int count = static_cast<int>(sizeof(Speeds) / sizeof(Speeds[0]));
    // The draw has to stay below count: 4 speeds allow indices 0 to 3.
    _speed = Speeds[engine::Random::Range(0, count)];
}

void WindGenBladesRotation::Update() {
    transform()->Rotate(engine::Vector3(0, 0, 1), -(_speed * engine::Time::deltaTime()), engine::Space::Self);
}

}  // namespace mx
