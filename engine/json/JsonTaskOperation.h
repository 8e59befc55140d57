#pragma once

#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/json/JsonTaskResult.h"

namespace engine::json {

class JsonTask;

// The awaitable handle of a JSON job: done (on the main thread) once the result is in.
class JsonTaskOperation : public AsyncOperation {
public:
    const JsonTaskResult& result() const { return result_; }

private:
    friend class JsonTask;
    void Finish(JsonTaskResult result) {
        result_ = std::move(result);
        Complete();
    }
    JsonTaskResult result_;
};

}  // namespace engine::json
