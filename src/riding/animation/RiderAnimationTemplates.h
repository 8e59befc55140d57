#pragma once
// The rider templates a race spawns: each content bike's riding-core template with its ability
// patches and then its animation patches (the rider's animator, hold-pose events and IK) applied,
// registered as that bike's rider template.
namespace mx {

class RiderAnimationTemplates {
public:
    RiderAnimationTemplates() = delete;
    // Registers the riding, ability and animation component types and the content bikes' full
    // templates; harmless when repeated. Needs a running engine.
    static void InstallDefaults();
};

}  // namespace mx
