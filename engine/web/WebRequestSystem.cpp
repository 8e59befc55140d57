/*
 * Drives the active transfers through one libcurl multi handle, polled by a hook at the start of
 * each frame. Add puts a request's handle into the multi handle and into active_, which maps it
 * back to the request when libcurl reports it done. Poll then passes the result code to the
 * request, whose Finish calls Remove. The two waiting methods block for network activity but
 * finish no request themselves.
 */
#include "engine/web/WebRequestSystem.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/web/WebRequest.h"

namespace engine::web {
namespace {

std::once_flag g_curlInit;

}  // namespace

WebRequestSystem::WebRequestSystem() {
    // libcurl's global set-up is per process, so the flag lets later systems skip it.
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (multi_ == nullptr) Debug::LogError("Web requests are unavailable: the transfer engine did not start");
    if (Runtime* runtime = Runtime::Current()) {
        hook_ = runtime->AddHook(
            LoopPhase::FrameStart, [this] { Poll(); }, 0, "web requests");
    }
}

WebRequestSystem::~WebRequestSystem() {
    if (Runtime* runtime = Runtime::Current(); runtime != nullptr && hook_ != 0) runtime->RemoveHook(hook_);
    // The loop is going away with every object that could listen: transfers end without callbacks.
    auto active = std::move(active_);
    for (auto& [easy, request] : active) {
        if (multi_ != nullptr) curl_multi_remove_handle(multi_, easy);
        // The fields are set directly because Finish would run the callbacks. Dropping the
        // operation also frees the request from the loop of shared pointers between them.
        request->result_ = WebRequestResult::ConnectionError;
        request->error_ = "the engine loop ended";
        request->operation_.reset();
        request->onDone_ = nullptr;
        request->Release();
    }
    // Comes last, after each easy handle has been detached and released.
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

bool WebRequestSystem::Add(const std::shared_ptr<WebRequest>& request, std::string& error) {
    if (multi_ == nullptr) {
        error = "the transfer engine is unavailable";
        return false;
    }
    CURLMcode rc = curl_multi_add_handle(multi_, request->easy_);
    if (rc != CURLM_OK) {
        error = curl_multi_strerror(rc);
        return false;
    }
    // This shared pointer keeps the request alive during the transfer even if the caller drops its
    // own.
    active_[request->easy_] = request;
    return true;
}

// Only detaches the handle; destroying it is left to the request. The erase may drop the last
// other reference, so Finish holds one of its own.
void WebRequestSystem::Remove(WebRequest& request) {
    if (request.easy_ == nullptr) return;
    if (multi_ != nullptr) curl_multi_remove_handle(multi_, request.easy_);
    active_.erase(request.easy_);
}

void WebRequestSystem::Poll() {
    if (multi_ == nullptr || active_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Collect first: finishing runs callbacks, which may start or abort other requests.
    std::vector<std::pair<std::shared_ptr<WebRequest>, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = active_.find(msg->easy_handle);
        // The shared pointer and code are copied out, since a message is no longer valid once its
        // handle is removed.
        if (it != active_.end()) finished.emplace_back(it->second, msg->data.result);
    }
    for (auto& [request, code] : finished) {
        // A callback earlier in this batch may have aborted this request.
        if (!request->isDone()) request->FinishTransfer(code);
    }
}

void WebRequestSystem::WaitForActivity(int milliseconds) {
    if (multi_ == nullptr || active_.empty()) return;
    int ready = 0;
    curl_multi_poll(multi_, nullptr, 0, milliseconds, &ready);
}

// Pumps transfers until none is running (true) or the time is up (false). Completion messages stay
// queued in libcurl, so results and callbacks arrive with the next Poll.
bool WebRequestSystem::WaitForReplies(int milliseconds) {
    if (multi_ == nullptr || active_.empty()) return true;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
    int running = 0;
    curl_multi_perform(multi_, &running);
    while (running > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        // Sleeps at most 100 ms at a time: with 250 ms left and no activity the waits are about
        // 100, 100 and 50.
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(left, 100)), nullptr);
        curl_multi_perform(multi_, &running);
    }
    return true;
}

}  // namespace engine::web
