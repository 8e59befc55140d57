#pragma once
// What a routine can wait for (`co_await X;` inside a Routine):
//   NextFrame{} / nullptr      resume in the next frame's routine phase (after Update)
//   WaitForSeconds(s)          s seconds of scaled game time
//   WaitForSecondsRealtime(s)  s seconds of unscaled real (virtual-clock) time
//   WaitUntil(pred)/WaitWhile(pred)  checked once per frame in the routine phase
//   WaitForFixedUpdate{}       after the next fixed step's physics
//   WaitForEndOfFrame{}        after LateUpdate and the post-late hooks of this frame
//   a Routine                  runs it as a child routine on the same host and waits for its end
//   a Coroutine handle         waits until that routine ends (or is stopped)
//   std::shared_ptr<T> with T an AsyncOperation  waits until it is done
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};

}  // namespace engine
