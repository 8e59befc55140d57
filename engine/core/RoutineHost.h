#pragma once
// RoutineHost: lets a plain (non-component) object run routines. Its routines stop when it is destroyed.
// Components use MonoBehaviour::StartCoroutine instead.
#include <cstdint>

#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineHost {
public:
    RoutineHost();
    ~RoutineHost();
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    // Runs the first step at once; returns an empty handle when no Runtime is running.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();
    int runningCount() const;
    std::uint64_t hostId() const { return hostId_; }

private:
    std::uint64_t hostId_;
};

}  // namespace engine
