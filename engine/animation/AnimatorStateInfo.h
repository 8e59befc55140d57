#pragma once
#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;       // short state name
    int fullPathHash = 0;   // hash of "Layer.State"
    int shortNameHash = 0;  // hash of "State"
    int tagHash = 0;
    float normalizedTime = 0.0f;  // integer part counts loops
    float length = 0.0f;          // seconds of one pass at speed 1
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;
    bool valid = false;

    // True for the short name or the "Layer.State" path.
    bool IsName(const std::string& n) const;
    bool IsTag(const std::string& t) const;
    int nameHash() const { return shortNameHash; }
};

}  // namespace engine
