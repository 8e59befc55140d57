/*
 * Wraps the look-up so that the caller gets a number whatever the getter does: a missing getter
 * and both kinds of exception end in -1. LogOnce keeps repeated failures from filling the log.
 */
#include "src/riding/abilities/TrickIndex.h"

#include <exception>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "src/riding/CoreMX.h"

namespace mx {

namespace {

void LogOnce(const std::string& trick, const std::string& why, bool fault) {
    static std::unordered_set<std::string> logged;
    // The key joins name and reason, so one trick can be logged again for a different reason. Once
    // 257 pairs are stored, new ones are dropped silently, which bounds the set.
    if (logged.size() > 256 || !logged.insert(trick + "|" + why).second) return;
    const std::string line = "Trick \"" + trick + "\": " + why + "; reported as index -1";
    if (fault) {
        engine::Debug::LogError(line);
    } else {
        engine::Debug::LogWarning(line);
    }
}

}  // namespace

int TrickIndex::ByName(const CoreMX& core, const std::string& trick) {
    if (!core.GetTrickIndexByName) {
        LogOnce(trick, "the vehicle has no trick catalogue linked", false);
        return -1;
    }
    try {
        return core.GetTrickIndexByName(trick);
    } catch (const std::exception& e) {
        LogOnce(trick, std::string("the catalogue look-up failed (") + e.what() + ")", true);
    } catch (...) {
        LogOnce(trick, "the catalogue look-up failed", true);
    }
    return -1;
}

}  // namespace mx
