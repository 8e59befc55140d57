/*
 * Matches a state info against names and tags by hashing the text given; an info not marked valid
 * matches nothing, whatever its hashes hold.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimatorController.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& n) const {
    if (!valid) return false;
    const int h = AnimatorController::StringToHash(n);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& t) const {
    return valid && AnimatorController::StringToHash(t) == tagHash;
}

}  // namespace engine
