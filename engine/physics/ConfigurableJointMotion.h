#pragma once
namespace engine {

// Motion allowed along or around one axis of a configurable joint.
enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

}  // namespace engine
