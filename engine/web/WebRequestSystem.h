#pragma once

#include <map>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"

typedef void CURLM;
typedef void CURL;

namespace engine::web {

class WebRequest;

// The running transfers of one engine loop: a libcurl multi handle polled in the loop's
// frame-start phase. Created on first use through Runtime::GetSystem.
class WebRequestSystem : public EngineSystem {
public:
    WebRequestSystem();
    ~WebRequestSystem() override;

    // Moves every transfer along without blocking and finishes the completed ones (their
    // callbacks run here, on the main thread). The loop calls it once per frame.
    void Poll();
    // Sleeps until a transfer has something to do or `milliseconds` pass: for headless loops and
    // tests that would otherwise spin. Finishes nothing.
    void WaitForActivity(int milliseconds);
    // Moves the open transfers along until every one has its reply (or failed) or `milliseconds` pass;
    // true when none is left running. Finishes nothing: the next Poll does, so a loop that calls this
    // before each frame sees every reply in the frame after its request, however fast the server is.
    bool WaitForReplies(int milliseconds);
    int activeCount() const { return static_cast<int>(active_.size()); }

private:
    friend class WebRequest;
    bool Add(const std::shared_ptr<WebRequest>& request, std::string& error);
    void Remove(WebRequest& request);

    CURLM* multi_ = nullptr;
    HookId hook_ = 0;
    std::map<CURL*, std::shared_ptr<WebRequest>> active_;
};

}  // namespace engine::web
