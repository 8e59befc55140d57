// Routines: the first step runs inside the start call, each kind of wait, stopping rules.
#include <stdexcept>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Note;
using Lines = std::vector<std::string>;

namespace {

// Lets a test decide when the operation ends, by calling the base class's Complete() from outside.
class TestOp : public AsyncOperation {
public:
    void Finish() { Complete(); }
};

// Each routine writes a line through Note() around its waits, so the lines a test collects with
// Take() show which part ran and in which frame.
struct Runner : MonoBehaviour {
    // Awaiting nullptr and awaiting NextFrame both give up the rest of the frame; the test expects
    // the steps in frames 1 and 2.
    Routine Steps() {
        Note("step 1");
        co_await nullptr;
        Note("step 2 frame " + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        Note("step 3 frame " + std::to_string(Time::frameCount()));
    }
    Routine Seconds(float s) {
        co_await WaitForSeconds(s);
        Note("seconds done at " + std::to_string(Time::frameCount()));
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        Note("realtime done at " + std::to_string(Time::frameCount()));
    }
    Routine Until(bool* flag) {
        // The lambda copies the pointer, not the bool, so each poll sees the test's latest value.
        // The bool must outlive the routine.
        co_await WaitUntil([flag] { return *flag; });
        Note("until done");
        co_await WaitWhile([flag] { return *flag; });
        Note("while done");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        // The routine resumes while the fixed step is still in force, so the flag reads true here.
        Note(std::string("after fixed, in step ") + (Time::inFixedTimeStep() ? "yes" : "no"));
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        Note("end of frame " + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        Note("child 1");
        co_await nullptr;
        Note("child 2");
    }
    Routine Quick() {
        Note("quick");
        co_return;
    }
    Routine Parent() {
        Note("parent 1");
        // Awaiting a Routine runs the child's first step at once, inside the parent's own step,
        // and the parent goes on in the same frame in which the child ends.
        co_await Child();
        Note("parent 2");
        co_await Quick();  // ends in its first step: the parent goes on at once
        Note("parent 3");
    }
    // Takes a handle to a routine that was already started elsewhere: it waits for that one to end
    // and does not start it again.
    Routine AwaitHandle(Coroutine other) {
        co_await other;
        Note("other finished");
    }
    Routine AwaitOp(std::shared_ptr<TestOp> op) {
        co_await op;
        Note("op done");
    }
    // Never ends by itself, so it writes one line when started and one per frame until something
    // stops it. The tag is taken by value so that it lives as long as the routine.
    Routine Forever(std::string tag) {
        for (;;) {
            Note(tag);
            co_await nullptr;
        }
    }
    Routine StopsEverything() {
        Note("before stop");
        // Stopping from inside does not unwind the caller: the code runs on to the next co_await
        // and is never resumed after it.
        StopAllCoroutines();
        Note("rest of this step");
        co_await nullptr;
        Note("never");
    }
    Routine Faulty() {
        // The wait moves the throw out of the start call and into a later frame's update.
        co_await nullptr;
        throw std::runtime_error("routine fault");
    }
};

// Runs one state's routine at a time; a state's first step may change state, chaining within one frame.
struct Machine : MonoBehaviour {
    int state = 0;
    void SetState(int s) {
        // The order matters. Stopping after the start would end the new routine too. The state is
        // set before the start because Act may change it again in its first step; set afterwards,
        // the outer call would overwrite 3 with 1.
        StopAllCoroutines();
        state = s;
        StartCoroutine(Act(s));
    }
    Routine Act(int s) {
        Note("enter " + std::to_string(s));
        // The nested SetState() stops this very routine while it is running. It still reaches the
        // co_await below, where it ends, so only the routine for state 3 gets to write its
        // "resumed" line.
        if (s < 3) SetState(s + 1);
        co_await nullptr;
        Note("resumed " + std::to_string(s));
    }
};

}  // namespace

TEST_F(CoreTest, FirstStepRunsInsideStartAndNextFrameWaitsAFrame) {
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
    Coroutine c = r->StartCoroutine(r->Steps());
    EXPECT_EQ(Take(), (Lines{"step 1"}));
    EXPECT_TRUE(c.isRunning());
    // Frame 1 runs the second step and frame 2 the third, which ends the routine. The third frame
    // must add no line.
    rt->Step(0.02f);
    rt->Step(0.02f);
    rt->Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"step 2 frame 1", "step 3 frame 2"}));
    EXPECT_FALSE(c.isRunning());
}

TEST_F(CoreTest, TimedWaitsUseGameOrRealTime) {
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
    Time::set_timeScale(0.5f);
    r->StartCoroutine(r->Seconds(0.5f));   // 0.05 game s per frame: 10 frames
    r->StartCoroutine(r->Realtime(0.5f));  // 0.1 real s per frame: 5 frames
    // The routine on game time was started first but finishes last, since half speed doubles its
    // wait. Twelve frames are enough for both.
    rt->RunFrames(12, 0.1f);
    EXPECT_EQ(Take(), (Lines{"realtime done at 5", "seconds done at 10"}));
    Time::set_timeScale(0.0f);
    r->StartCoroutine(r->Seconds(0.1f));
    // Half a second of real time passes here, five times the wait, and the routine must still not
    // resume.
    rt->RunFrames(5, 0.1f);
    EXPECT_TRUE(Take().empty());  // game time stands still
}

TEST_F(CoreTest, ConditionFixedStepEndOfFrameWaits) {
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
    bool flag = false;
    r->StartCoroutine(r->Until(&flag));
    rt->RunFrames(3, 0.02f);
    EXPECT_TRUE(Take().empty());
    flag = true;
    rt->Step(0.02f);
    // The second wait begins in the same step, while the flag is still true, so only the first
    // line appears until the flag is cleared.
    EXPECT_EQ(Take(), (Lines{"until done"}));
    flag = false;
    rt->Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"while done"}));

    r->StartCoroutine(r->Fixed());
    rt->Step(0.0f);  // no fixed step in a zero-length frame
    EXPECT_TRUE(Take().empty());
    rt->Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"after fixed, in step yes"}));

    r->StartCoroutine(r->EndOfFrame());
    EXPECT_TRUE(Take().empty());
    // The count is read before the step because the step advances it; the routine resumes at the
    // end of that next frame.
    int frame = Time::frameCount();
    rt->Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"end of frame " + std::to_string(frame + 1)}));
}

TEST_F(CoreTest, NestedRoutinesHandlesAndAsyncOperations) {
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(Take(), (Lines{"parent 1", "child 1"}));
    rt->Step(0.02f);
    // One frame carries the parent through all of this: the child ends, the parent resumes, and
    // the quick routine starts and ends without costing a frame.
    EXPECT_EQ(Take(), (Lines{"child 2", "parent 2", "quick", "parent 3"}));

    Coroutine child = r->StartCoroutine(r->Child());
    r->StartCoroutine(r->AwaitHandle(child));
    rt->Step(0.02f);
    // The child ends in the first of the two steps. The second leaves room for the waiting routine
    // to resume in that frame or the next, and the check does not fix which.
    rt->Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"child 1", "child 2", "other finished"}));

    auto op = std::make_shared<TestOp>();
    r->StartCoroutine(r->AwaitOp(op));
    rt->RunFrames(2, 0.02f);
    EXPECT_TRUE(Take().empty());
    op->Finish();
    rt->Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"op done"}));
    auto done = std::make_shared<TestOp>();
    done->Finish();
    r->StartCoroutine(r->AwaitOp(done));
    EXPECT_EQ(Take(), (Lines{"op done"}));  // already done: no wait
}

TEST_F(CoreTest, StoppingOneAllAndFromInsideARoutine) {
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
    Coroutine a = r->StartCoroutine(r->Forever("a"));
    r->StartCoroutine(r->Forever("b"));
    rt->Step(0.02f);
    r->StopCoroutine(a);
    rt->Step(0.02f);
    // Both start with one line, both write one in the first frame, and only b writes in the
    // second.
    EXPECT_EQ(Take(), (Lines{"a", "b", "a", "b", "b"}));
    r->StartCoroutine(r->StopsEverything());
    rt->RunFrames(2, 0.02f);
    EXPECT_EQ(Take(), (Lines{"before stop", "rest of this step"}));  // b stopped too; the caller ends
}

TEST_F(CoreTest, RoutinesStopOnDeactivationAndDestroyButNotOnDisable) {
    GameObject* go = GameObject::Create("R");
    Runner* r = go->AddComponent<Runner>();
    r->StartCoroutine(r->Forever("x"));
    r->set_enabled(false);
    rt->Step(0.02f);
    // One line comes from the start and one from the frame: a disabled component keeps its
    // routines running.
    EXPECT_EQ(Take(), (Lines{"x", "x"}));
    r->set_enabled(true);
    go->SetActive(false);
    rt->Step(0.02f);
    EXPECT_TRUE(Take().empty());
    // The returned handle tests false and the body never runs, not even its first step; the last
    // check of this test would show a "y" line otherwise.
    EXPECT_FALSE(r->StartCoroutine(r->Forever("y")));  // cannot start on an inactive object
    EXPECT_TRUE(log->Contains(LogType::Error, "inactive"));
    go->SetActive(true);
    r->StartCoroutine(r->Forever("z"));
    Object::Destroy(go);  // takes effect at the end of this frame: one more step runs
    rt->RunFrames(3, 0.02f);
    EXPECT_EQ(Take(), (Lines{"z", "z"}));
}

TEST_F(CoreTest, StateChangesChainWithinOneFrame) {
    Machine* m = GameObject::Create("M")->AddComponent<Machine>();
    m->SetState(1);
    EXPECT_EQ(m->state, 3);
    EXPECT_EQ(Take(), (Lines{"enter 1", "enter 2", "enter 3"}));
    rt->RunFrames(2, 0.02f);
    EXPECT_EQ(Take(), (Lines{"resumed 3"}));  // the replaced states never resume
}

TEST_F(CoreTest, FaultInARoutineEndsOnlyThatRoutineAndPlainHostsRunRoutines) {
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
    Coroutine f = r->StartCoroutine(r->Faulty());
    r->StartCoroutine(r->Forever("ok"));
    rt->RunFrames(2, 0.02f);
    // The fault comes in the first frame. The other routine writes three lines, one at the start
    // and one in each frame, so it outlives the fault.
    EXPECT_FALSE(f.isRunning());
    EXPECT_TRUE(log->Contains("routine fault"));
    EXPECT_EQ(Take(), (Lines{"ok", "ok", "ok"}));

    auto host = std::make_unique<RoutineHost>();
    // The body is a member of Runner, but the host that started the routine is the one that
    // controls its life.
    host->StartCoroutine(r->Forever("plain"));
    EXPECT_EQ(host->runningCount(), 1);
    rt->Step(0.02f);
    host.reset();  // ends its routines
    rt->Step(0.02f);
    auto lines = Take();
    // One line comes from the start and one from the step before the reset. The lines are counted
    // by tag because the "ok" routine on r is still writing its own.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "plain"), 2);
}
