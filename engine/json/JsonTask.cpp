/*
 * Runs a job on a worker and posts its outcome to the main-thread queue, where the operation is
 * finished and the callback called. Exceptions thrown by the job are turned into error text on the
 * worker, so they do not cross threads.
 */
#include "engine/json/JsonTask.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"

namespace engine::json {

std::shared_ptr<JsonTaskOperation> JsonTask::Run(std::function<std::string()> work, const std::type_info& type,
                                                 std::function<void(const JsonTaskResult&)> done) {
    auto op = std::make_shared<JsonTaskOperation>();
    std::string typeName = JsonText::TypeName(type);
    // Must be mutable so that done can be moved out of the closure into the main-thread one.
    MainThreadDispatcher::RunOnWorker([op, work = std::move(work), done = std::move(done), typeName]() mutable {
        auto result = std::make_shared<JsonTaskResult>();
        try {
            result->text = work();
            result->ok = true;
        } catch (const std::exception& e) {
            result->error = e.what();
        } catch (...) {
            result->error = "unknown failure";
        }
        MainThreadDispatcher::Enqueue([op, result, done = std::move(done), typeName]() {
            if (!result->ok) Debug::LogError("JSON job for " + typeName + " failed: " + result->error);
            // Finished before the callback runs, so done sees a completed operation, and a
            // throwing callback cannot keep waiting routines from being released.
            op->Finish(*result);
            if (!done) return;
            try {
                done(op->result());
            } catch (const std::exception& e) {
                Debug::LogException(e, "JSON job callback");
            } catch (...) {
                Debug::LogError("JSON job callback failed");
            }
        });
    });
    return op;
}

}  // namespace engine::json
