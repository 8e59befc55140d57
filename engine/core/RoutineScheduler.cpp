/*
 * Runs coroutines step by step on behalf of hosts. Starting one creates a state record and runs
 * its first step; when a step awaits, the awaiter stores the wait in that record, and the frame,
 * fixed and end-of-frame phases later resume the routines whose wait is met. A parent waiting on a
 * nested child is resumed by the child's finish instead. Finished records stay listed while any
 * step, phase or host stop is in progress, so raw pointers held further up the stack stay valid.
 */
#include "engine/core/detail/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {
namespace detail {

namespace {
// Inside a fixed step the clock is fixedTime, so a Seconds wait begun there counts from that
// step's time.
double CurrentGameTime(const TimeState& t) {
    return t.inFixedStep ? t.fixedTime : t.time;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    DestroyAll();
}

RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

RoutineState* RoutineScheduler::Create(std::uint64_t hostId, std::string hostName, Routine::Handle h) {
    auto up = std::make_unique<RoutineState>();
    RoutineState* st = up.get();
    st->id = nextId_++;
    st->hostId = hostId;
    st->hostName = std::move(hostName);
    st->handle = h;
    // The awaiters reach the scheduler through this pointer, so it must be set before the first
    // resume.
    h.promise().state = st;
    states_.push_back(std::move(up));
    byId_[st->id] = st;
    ++hostCounts_[hostId];
    return st;
}

std::uint64_t RoutineScheduler::Start(std::uint64_t hostId, std::string hostName, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineState* st = Create(hostId, std::move(hostName), h);
    // The id is copied first because Resume may compact the list and free st if the routine ends
    // in its first step.
    std::uint64_t id = st->id;
    Resume(st);
    return id;
}

void RoutineScheduler::Resume(RoutineState* st) {
    if (st->finished || st->running) return;
    ++depth_;
    st->running = true;
    st->wait = WaitSpec{};
    st->handle.resume();
    st->running = false;
    // A fault was stored by the promise and left the coroutine at its final suspend, so after
    // logging, done() is true and the routine finishes below.
    if (std::exception_ptr err = st->handle.promise().error) {
        st->handle.promise().error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            Debug::LogError("Routine on '" + st->hostName + "' failed: " + e.what());
        } catch (...) {
            Debug::LogError("Routine on '" + st->hostName + "' failed with an unknown fault");
        }
    }
    // A routine stopped during its own step could not be destroyed then; it is ended here.
    if (st->handle.done() || st->stopped) Finish(st);
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Finish(RoutineState* st) {
    if (st->finished) return;
    // Marked finished before the frame is destroyed, since destructors of the coroutine's locals
    // run in destroy() and may call back into the scheduler.
    st->finished = true;
    ++finishedCount_;
    Routine::Handle h = st->handle;
    st->handle = nullptr;
    st->wait = WaitSpec{};
    byId_.erase(st->id);
    if (auto it = hostCounts_.find(st->hostId); it != hostCounts_.end() && --it->second <= 0) hostCounts_.erase(it);
    if (h) h.destroy();
    if (st->parentId) {
        RoutineState* p = Find(st->parentId);
        if (p && !p->finished && p->childId == st->id) {
            // Clearing childId also tells StartChild that the child ended in its first step. The
            // parent is still running at that point, so it is not resumed here but goes on when
            // StartChild returns false.
            p->childId = 0;
            if (!p->running && !p->stopped && p->wait.kind == WaitKind::Child) Resume(p);
        }
    }
}

void RoutineScheduler::StopState(RoutineState* st) {
    if (st->finished) return;
    // Set before the child is stopped, so that the child's finish does not resume this routine.
    st->stopped = true;
    if (st->childId)
        if (RoutineState* c = Find(st->childId)) StopState(c);
    if (!st->running) Finish(st);
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (RoutineState* st = Find(id)) StopState(st);
}

void RoutineScheduler::StopHost(std::uint64_t hostId) {
    auto it = hostCounts_.find(hostId);
    if (it == hostCounts_.end() || it->second <= 0) return;
    std::vector<RoutineState*> mine;
    for (auto& up : states_)
        if (!up->finished && up->hostId == hostId) {
            up->stopped = true;  // mark all first so an ending child never resumes a parent being stopped
            mine.push_back(up.get());
        }
    // Holding the depth above zero puts off compaction, which would free the records that mine
    // points to.
    ++depth_;
    for (RoutineState* st : mine)
        if (!st->running) Finish(st);
    --depth_;
    if (depth_ == 0) Compact();
}

// A stopped routine still in its last step already counts as ended.
bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    RoutineState* st = Find(id);
    return st && !st->finished && !st->stopped;
}

// Nested children share their parent's host, so a parent waiting on one child counts as two.
int RoutineScheduler::CountForHost(std::uint64_t hostId) const {
    auto it = hostCounts_.find(hostId);
    return it == hostCounts_.end() ? 0 : it->second;
}

void RoutineScheduler::SetWait(RoutineState* st, WaitSpec&& spec) {
    st->wait = std::move(spec);
    st->suspendFrame = time_->frameCount;
    st->suspendSerial = serial_;
    // The deadline is fixed once: 0.5 seconds awaited at time 10 gives 10.5.
    if (st->wait.kind == WaitKind::Seconds) st->resumeAt = CurrentGameTime(*time_) + st->wait.seconds;
    if (st->wait.kind == WaitKind::Realtime) st->resumeAt = time_->realtime + st->wait.seconds;
}

bool RoutineScheduler::StartChild(RoutineState* parent, Routine::Handle child) {
    RoutineState* c = Create(parent->hostId, parent->hostName, child);
    c->parentId = parent->id;
    // The wait and childId must be in place before the child runs, because it may finish inside
    // Resume.
    parent->wait = MakeWait(WaitKind::Child);
    parent->childId = c->id;
    parent->suspendFrame = time_->frameCount;
    parent->suspendSerial = serial_;
    Resume(c);
    if (parent->stopped) return true;  // ends after its current step
    if (parent->childId == 0) {
        parent->wait = WaitSpec{};
        return false;  // the child ended within its first step: go on at once
    }
    return true;
}

bool RoutineScheduler::Ready(RoutineState* st) {
    const WaitSpec& w = st->wait;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return CurrentGameTime(*time_) >= st->resumeAt;
        case WaitKind::Realtime:
            return time_->realtime >= st->resumeAt;
        case WaitKind::Until:
        case WaitKind::While:
            try {
                bool v = w.predicate ? w.predicate() : true;
                return w.kind == WaitKind::Until ? v : !v;
            } catch (const std::exception& e) {
                Debug::LogError("Routine on '" + st->hostName + "' failed in its wait condition: " + e.what());
            } catch (...) {
                Debug::LogError("Routine on '" + st->hostName + "' failed in its wait condition");
            }
            // A condition that throws ends its routine, rather than being tried and logged again
            // every frame.
            StopState(st);
            return false;
        case WaitKind::Coroutine:
            return !IsRunning(w.coroutine);
        case WaitKind::AsyncOp:
            return !w.op || w.op->isDone();
        default:
            return false;
    }
}

// Resumes each eligible routine at most once per phase. If serial_ goes from 7 to 8, a routine
// that waits again during the phase is stamped 8 and skipped, while one stamped 7 may run. The
// loop goes by index and rereads the size because a step can start routines and grow states_.
template <class Pred>
void RoutineScheduler::RunPhase(Pred&& eligible) {
    ++depth_;
    std::uint64_t phaseSerial = ++serial_;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState* st = states_[i].get();
        if (st->finished || st->running || st->stopped || st->suspendSerial >= phaseSerial) continue;
        if (!eligible(st)) continue;
        // Checked again because a wait condition is user code and may have stopped this routine.
        if (!st->finished && !st->stopped) Resume(st);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::RunFramePhase() {
    RunPhase([this](RoutineState* st) {
        WaitKind k = st->wait.kind;
        if (k == WaitKind::FixedUpdate || k == WaitKind::EndOfFrame || k == WaitKind::Child || k == WaitKind::None)
            return false;
        // Even a wait of 0 seconds lasts until a later frame: suspended in frame 100, it resumes
        // in 101 at the earliest.
        if (time_->frameCount <= st->suspendFrame) return false;
        return Ready(st);
    });
}

// There is no frame check here, so several fixed phases in one frame each advance the routine.
void RoutineScheduler::RunFixedPhase() {
    RunPhase([](RoutineState* st) { return st->wait.kind == WaitKind::FixedUpdate; });
}

void RoutineScheduler::RunEndOfFramePhase() {
    RunPhase([](RoutineState* st) { return st->wait.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Compact() {
    // Sweeping waits for 32 finished records or for half the list: 20 finished of 100 stay, 20 of
    // 40 are removed.
    if (finishedCount_ == 0 || (finishedCount_ < 32 && finishedCount_ * 2 < states_.size())) return;
    states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& up) { return up->finished; }),
                  states_.end());
    finishedCount_ = 0;
}

void RoutineScheduler::DestroyAll() {
    ++depth_;
    // All are marked first so that no parent resumes when its child is destroyed.
    for (auto& up : states_) up->stopped = true;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (!states_[i]->running) Finish(states_[i].get());
    --depth_;
    if (depth_ == 0) {
        states_.clear();
        byId_.clear();
        hostCounts_.clear();
        finishedCount_ = 0;
    }
}

// --- entry points used by Routine's awaiters

void SetWait(RoutineState* state, WaitSpec&& spec) {
    RuntimeImpl* rt = Impl();
    if (state && rt) rt->routines.SetWait(state, std::move(spec));
}

bool StartChild(RoutineState* parent, std::coroutine_handle<> child, void*) {
    Routine::Handle h = Routine::Handle::from_address(child.address());
    RuntimeImpl* rt = Impl();
    // The frame is owned here, so it is destroyed when it cannot be started; false lets the
    // awaiting routine go on.
    if (!parent || !rt) {
        h.destroy();
        return false;
    }
    return rt->routines.StartChild(parent, h);
}

bool IsCoroutineRunning(std::uint64_t id) {
    RuntimeImpl* rt = Impl();
    // Id 0 is what Start returns when there was nothing to start.
    return rt && id != 0 && rt->routines.IsRunning(id);
}

std::uint64_t NextHostId();

}  // namespace detail

bool Coroutine::isRunning() const {
    return detail::IsCoroutineRunning(id_);
}

RoutineHost::RoutineHost() : hostId_(detail::NextHostId()) {}
RoutineHost::~RoutineHost() {
    StopAllCoroutines();
}

Coroutine RoutineHost::StartCoroutine(Routine routine) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("StartCoroutine");
    if (!rt || !routine.valid()) return {};
    return Coroutine(rt->routines.Start(hostId_, "routine host", std::move(routine)));
}

void RoutineHost::StopCoroutine(Coroutine c) {
    if (detail::RuntimeImpl* rt = detail::Impl(); rt && c) rt->routines.Stop(c.id());
}

void RoutineHost::StopAllCoroutines() {
    // During shutdown nothing is stopped here; the scheduler's destructor ends what remains.
    if (detail::RuntimeImpl* rt = detail::Impl(); rt && !rt->shuttingDown) rt->routines.StopHost(hostId_);
}

int RoutineHost::runningCount() const {
    detail::RuntimeImpl* rt = detail::Impl();
    return rt ? rt->routines.CountForHost(hostId_) : 0;
}

}  // namespace engine
