#pragma once
// Runs routines: owns their coroutine frames, resumes them when their wait is over, stops them by host.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine::detail {

struct RoutineState {
    std::uint64_t id = 0;
    std::uint64_t hostId = 0;
    std::string hostName;  // for fault lines
    Routine::Handle handle;
    WaitSpec wait;
    int suspendFrame = 0;
    std::uint64_t suspendSerial = 0;
    double resumeAt = 0;
    std::uint64_t parentId = 0;  // nested routine: the routine awaiting it
    std::uint64_t childId = 0;   // the nested routine this one awaits
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

struct TimeState;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState* time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    std::uint64_t Start(std::uint64_t hostId, std::string hostName, Routine routine);
    void Stop(std::uint64_t id);
    void StopHost(std::uint64_t hostId);
    bool IsRunning(std::uint64_t id) const;
    int CountForHost(std::uint64_t hostId) const;

    void SetWait(RoutineState* st, WaitSpec&& spec);
    bool StartChild(RoutineState* parent, Routine::Handle child);

    void RunFramePhase();       // after Update
    void RunFixedPhase();       // after each fixed step
    void RunEndOfFramePhase();  // end of frame
    void DestroyAll();

private:
    RoutineState* Find(std::uint64_t id) const;
    RoutineState* Create(std::uint64_t hostId, std::string hostName, Routine::Handle h);
    void Resume(RoutineState* st);
    void Finish(RoutineState* st);
    void StopState(RoutineState* st);
    bool Ready(RoutineState* st);
    template <class Pred>
    void RunPhase(Pred&& eligible);
    void Compact();

    const TimeState* time_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::unordered_map<std::uint64_t, int> hostCounts_;
    std::unordered_map<std::uint64_t, RoutineState*> byId_;
    std::uint64_t nextId_ = 1;
    std::uint64_t serial_ = 1;
    int depth_ = 0;  // nested phase/resume depth; compaction only at 0
    std::size_t finishedCount_ = 0;
};

}  // namespace engine::detail
