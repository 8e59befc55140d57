/*
 * Checks that records turn into JSON text, and back, on a worker while the answer arrives on the
 * main thread. A test starts a job, then pumps the runtime through Loop until the callback has
 * stored its result in a local. The returned operation holds the same result and can be awaited by
 * a routine. The locals captured by reference have to outlive the callback, so the loop is run
 * before they are checked.
 */
#include "engine/json/JsonTask.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/Runtime.h"

namespace tasks {

struct Run {
    std::vector<float> Samples;
    float Time = 0;
};
MX_JSON_RECORD(Run, Samples, Time)

// A record whose serialisation fails, to show that the failure reaches the caller.
struct Faulty {};
inline void MxJsonWrite(engine::json::Json&, const Faulty&) {
    throw std::runtime_error("cannot write");
}
inline bool MxJsonRead(const engine::json::Json&, Faulty&, engine::json::JsonReadContext&) {
    return true;
}

}  // namespace tasks

using engine::json::JsonTask;
using engine::json::JsonTaskResult;

namespace {

struct Loop {
    engine::Runtime runtime;
    // Waits for the workers first, then runs the loop until done() holds or the limit of 5.0f is
    // used up. A false return fails the ASSERT at the call, so an answer that does not come cannot
    // hang the test.
    bool RunUntil(const std::function<bool()>& done) {
        engine::MainThreadDispatcher::WaitForWorkers();
        return runtime.RunUntil(done, 5.0f);
    }
};

}  // namespace

TEST(JsonTask, SerialisesACopyAndAnswersOnTheMainThread) {
    Loop loop;
    tasks::Run run{{0.5f, 1.0f}, 12.0f};
    std::optional<JsonTaskResult> got;
    std::thread::id callbackThread;
    auto op = JsonTask::ToJsonAsync(run, [&](const JsonTaskResult& r) {
        got = r;
        callbackThread = std::this_thread::get_id();
    });
    run.Samples.push_back(99.0f);  // the job works on its own copy
    ASSERT_TRUE(loop.RunUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(got->text, R"({"Samples":[0.5,1.0],"Time":12.0})");
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->result().text, got->text);
}

TEST(JsonTask, AFailureIsLoggedAndReported) {
    Loop loop;
    engine::LogCapture log;
    std::optional<JsonTaskResult> got;
    JsonTask::ToJsonAsync(tasks::Faulty{}, [&](const JsonTaskResult& r) { got = r; });
    ASSERT_TRUE(loop.RunUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->error, "cannot write");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot write"));
}

TEST(JsonTask, ParsesOffTheMainThreadAndRoutinesCanWait) {
    Loop loop;
    engine::RoutineHost host;
    std::optional<tasks::Run> parsed;
    bool routineSawIt = false;
    // The time is given as the string "3" and is still expected to read as the float 3.0.
    auto op = JsonTask::FromJsonAsync<tasks::Run>(R"({"Samples":[1,2],"Time":"3"})",
                                                  [&](std::optional<tasks::Run> r) { parsed = std::move(r); });
    // The operation and the flag are passed as parameters, not captured: the lambda object dies at
    // the end of this statement, while the coroutine frame keeps its own copies of the parameters.
    host.StartCoroutine([](std::shared_ptr<engine::json::JsonTaskOperation> wait, bool* seen) -> engine::Routine {
        co_await wait;
        *seen = true;
    }(op, &routineSawIt));
    // Waits for the routine and then requires parsed, so the callback must have run by the time
    // the routine resumes.
    ASSERT_TRUE(loop.RunUntil([&] { return routineSawIt; }));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Samples, (std::vector<float>{1, 2}));
    EXPECT_EQ(parsed->Time, 3.0f);

    engine::LogCapture log;
    bool called = false;
    // Starts with a value, so that finding it empty later proves the callback delivered nullopt.
    std::optional<tasks::Run> broken{tasks::Run{}};
    JsonTask::FromJsonAsync<tasks::Run>("{broken", [&](std::optional<tasks::Run> r) {
        called = true;
        broken = std::move(r);
    });
    ASSERT_TRUE(loop.RunUntil([&] { return called; }));
    EXPECT_FALSE(broken);
    EXPECT_TRUE(log.Contains("Error catched!!!!!!!!!! tasks::Run"));
}
