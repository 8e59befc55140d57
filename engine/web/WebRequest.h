#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/CodecResult.h"
#include "engine/codec/RgbaTexture.h"
#include "engine/web/WebRequestOperation.h"
#include "engine/web/WebRequestResult.h"

typedef void CURL;
struct curl_slist;

namespace engine::web {

class WebRequestSystem;

// One HTTP(S) request on the engine loop. The transfer runs inside libcurl's multi interface,
// which the loop polls once per frame, so the frame never blocks and every completion callback
// runs on the main thread.
//
//   auto request = WebRequest::Post(url, body);
//   request->SetRequestHeader("Content-Type", "application/json");
//   auto op = request->SendWebRequest();
//   co_await op;                      // in a routine; or op->OnCompleted(...)
//   if (request->result() == WebRequestResult::Success) Use(request->text());
//
// Certificates are verified; only http and https are followed; no time-out applies unless the
// caller sets one. Header values (bearer tokens) and bodies are never written to the log.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    // `body` is sent as the raw bytes given (UTF-8 text); an empty body sends no content.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetRequestHeader(std::string_view name, std::string_view value);
    // Whole-request limit in seconds; 0 (the default) is none.
    void set_timeout(int seconds) { timeoutSeconds_ = seconds < 0 ? 0 : seconds; }
    int timeout() const { return timeoutSeconds_; }
    // Gives up after this many seconds without a received byte; 0 (the default) is never.
    void set_inactivityTimeout(int seconds) { inactivitySeconds_ = seconds < 0 ? 0 : seconds; }

    // Starts the transfer (once); later calls return the same operation.
    std::shared_ptr<WebRequestOperation> SendWebRequest();
    // Sends and calls `onDone` on the main thread when finished, whatever the outcome.
    std::shared_ptr<WebRequestOperation> SendWebRequest(std::function<void(WebRequest&)> onDone);
    // Stops a running transfer at once: the request finishes now as a connection error
    // "Request aborted" and its callbacks run. Nothing happens when it is not running.
    void Abort();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isDone() const { return result_ != WebRequestResult::InProgress; }
    WebRequestResult result() const { return result_; }
    // The HTTP status, 0 while none came or after a transport failure.
    std::int64_t responseCode() const { return responseCode_; }
    // Why the request failed; empty on success.
    const std::string& error() const { return error_; }
    // The body received (so far), as text and as bytes.
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> data() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }
    // 0..1 of the announced body size; 0 while the size is unknown, 1 when finished successfully.
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const { return downloaded_; }
    float uploadProgress() const;
    // A response header (name in any case), or nothing.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The body decoded as a PNG image.
    codec::CodecResult<codec::RgbaTexture> DecodeTexture() const;

private:
    friend class WebRequestSystem;
    WebRequest(std::string method, std::string url, std::string body);

    bool Prepare(std::string& error);
    void FinishTransfer(int curlCode);
    void Finish(WebRequestResult result, std::int64_t code, std::string error);
    void Release();

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                          std::int64_t ulNow);

    std::string method_;
    std::string url_;
    std::string requestBody_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    int timeoutSeconds_ = 0;
    int inactivitySeconds_ = 0;

    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::vector<char> errorBuffer_;
    WebRequestSystem* system_ = nullptr;
    std::shared_ptr<WebRequestOperation> operation_;
    std::function<void(WebRequest&)> onDone_;

    WebRequestResult result_ = WebRequestResult::InProgress;
    bool sent_ = false;
    std::int64_t responseCode_ = 0;
    std::string error_;
    std::string body_;
    std::map<std::string, std::string> responseHeaders_;  // lower-case names
    std::uint64_t downloaded_ = 0;
    std::uint64_t downloadTotal_ = 0;
    std::uint64_t uploaded_ = 0;
    std::uint64_t uploadTotal_ = 0;
};

}  // namespace engine::web
