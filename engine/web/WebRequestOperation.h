#pragma once

#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine::web {

class WebRequest;

// What a routine awaits: done (on the main thread) when its request has finished. Its progress
// is the download progress.
class WebRequestOperation : public AsyncOperation {
public:
    explicit WebRequestOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
    const std::shared_ptr<WebRequest>& webRequest() const { return request_; }

private:
    friend class WebRequest;
    void Report(float progress) { SetProgress(progress); }
    void Finish() { Complete(); }
    std::shared_ptr<WebRequest> request_;
};

}  // namespace engine::web
