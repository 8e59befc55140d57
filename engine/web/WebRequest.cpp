/*
 * Carries one HTTP request from set-up to its result. Headers are gathered before sending;
 * SendWebRequest then builds a libcurl handle in Prepare and hands it to the WebRequestSystem.
 * While the transfer runs, libcurl calls the static callbacks with the request as `self`, and they
 * fill the body, the response headers and the progress counts. Failed starts, aborts and ended
 * transfers all meet in Finish, which records the outcome, frees the libcurl objects and only then
 * tells the operation and the callback.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>

#include "engine/codec/Png.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/web/WebRequestSystem.h"

namespace engine::web {
namespace {

// Folds header names for comparison. The lambda takes unsigned char because tolower is undefined
// for the negative values a plain char may hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The back also loses line breaks, since libcurl hands over header lines with their CRLF.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool HasHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
    std::string wanted = Lower(name);
    for (const auto& [n, v] : headers) {
        if (Lower(n) == wanted) return true;
    }
    return false;
}

// Header names and values must not carry line breaks, or a value could smuggle in a second
// header.
bool CleanHeaderText(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos && text.find('\0') == std::string_view::npos;
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), requestBody_(std::move(body)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body)));
}

// While a transfer is active the system holds a shared pointer to the request, so this cannot run
// with the handle still attached there.
WebRequest::~WebRequest() {
    Release();
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (sent_) {
        Debug::LogError("Request header \"" + std::string(name) + "\" set after the request was sent; ignored");
        return;
    }
    // A colon inside the name would move the point where the line splits into name and value.
    if (name.empty() || !CleanHeaderText(name) || name.find(':') != std::string_view::npos || !CleanHeaderText(value)) {
        // The value is not shown: it may be a token.
        Debug::LogError("Request header \"" + std::string(name.substr(0, 64)) + "\" refused: invalid characters");
        return;
    }
    std::string lower = Lower(name);
    // A name already set, in whatever case, gets the new value but keeps its first spelling and
    // its place in the list.
    for (auto& [n, v] : requestHeaders_) {
        if (Lower(n) == lower) {
            v = std::string(value);
            return;
        }
    }
    requestHeaders_.emplace_back(std::string(name), std::string(value));
}

float WebRequest::downloadProgress() const {
    if (result_ == WebRequestResult::Success) return 1.0f;
    // A total of 0 means the size is not known, and it must not reach the division. With 50 of 200
    // bytes the result is 0.25.
    if (downloadTotal_ == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(downloaded_) / static_cast<double>(downloadTotal_)));
}

float WebRequest::uploadProgress() const {
    if (result_ == WebRequestResult::Success) return 1.0f;
    if (uploadTotal_ == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(uploaded_) / static_cast<double>(uploadTotal_)));
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    auto it = responseHeaders_.find(Lower(name));
    if (it == responseHeaders_.end()) return std::nullopt;
    return it->second;
}

codec::CodecResult<codec::RgbaTexture> WebRequest::DecodeTexture() const {
    return codec::Png::Decode(data());
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    std::size_t n = size * count;
    request->body_.append(data, n);
    request->downloaded_ += n;
    // Returning any other count than the one received makes libcurl end the transfer with a write
    // error.
    return n;
}

// libcurl calls this once per complete header line, status line included. "Content-Type:
// image/png" is stored as "content-type" with "image/png"; a repeated name keeps its last value.
// Lines without a colon, such as the blank one that ends the block, are passed over.
std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        request->responseHeaders_.clear();  // a new response (after a redirect or 100 Continue)
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        request->responseHeaders_[Lower(Trim(line.substr(0, colon)))] = std::string(Trim(line.substr(colon + 1)));
    }
    return n;
}

int WebRequest::OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                           std::int64_t ulNow) {
    auto* request = static_cast<WebRequest*>(self);
    request->downloadTotal_ = dlTotal > 0 ? static_cast<std::uint64_t>(dlTotal) : 0;
    // OnBody advances the same counter, so the larger value is kept and the count never steps
    // back.
    if (dlNow > 0) request->downloaded_ = std::max(request->downloaded_, static_cast<std::uint64_t>(dlNow));
    request->uploadTotal_ = ulTotal > 0 ? static_cast<std::uint64_t>(ulTotal) : 0;
    request->uploaded_ = ulNow > 0 ? static_cast<std::uint64_t>(ulNow) : 0;
    if (request->operation_) request->operation_->Report(request->downloadProgress());
    // Anything but 0 would make libcurl abort the transfer.
    return 0;
}

// Builds the libcurl handle and its header list. On false the handle may already exist; the
// caller's Finish frees it through Release.
bool WebRequest::Prepare(std::string& error) {
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        error = "cannot create a transfer";
        return false;
    }
    // libcurl writes into this buffer for as long as the handle lives, so it is a member and must
    // not be resized meanwhile. The zero fill makes it read as empty text when no detail was
    // written.
    errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // Keeps libcurl from using signals for its time-outs, which would be unsound in a program with
    // several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    if (curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str()) != CURLE_OK) {
        error = "invalid address";
        return false;
    }
    // Only web addresses, also across redirects: an address from a server reply must not reach
    // local files or other protocols.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure request never follows a redirect down to plain HTTP, where its headers and body
    // would travel in the clear.
    const bool secure = url_.size() >= 8 && std::equal(url_.begin(), url_.begin() + 8, "https://", [](char a, char b) {
                            return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (timeoutSeconds_ > 0) curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_) * 1000L);
    if (inactivitySeconds_ > 0) {
        // The two options work together: libcurl gives up once the speed stays below 1 byte per
        // second for the given number of seconds.
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(inactivitySeconds_));
    }
    std::string agent = Application::productName() + "/" + Application::version();
    // libcurl copies string options like this one, so the local may go out of scope.
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, agent.c_str());

    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);

    if (method_ == "POST") {
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody_.size()));
        // Unlike string options the body is not copied: requestBody_ must stay unchanged while the
        // handle lives. The explicit size above lets it contain zero bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, requestBody_.data());
    } else {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    }

    for (const auto& [name, value] : requestHeaders_) {
        // "Name;" is libcurl's form for a header with an empty value; "Name:" would take the
        // header out instead.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    // libcurl would add a form content type to posts and wait for "100 Continue" on large ones.
    if (method_ == "POST" && !HasHeader(requestHeaders_, "Content-Type")) {
        // A name with nothing after the colon tells libcurl to leave out the header it would add
        // by itself.
        headerList_ = curl_slist_append(headerList_, "Content-Type:");
    }
    if (!HasHeader(requestHeaders_, "Expect")) headerList_ = curl_slist_append(headerList_, "Expect:");
    // The list is not copied either, so headerList_ is kept until Release.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

std::shared_ptr<WebRequestOperation> WebRequest::SendWebRequest(std::function<void(WebRequest&)> onDone) {
    // Stored before sending, because a failed start runs the callback inside SendWebRequest
    // itself.
    if (!sent_) onDone_ = std::move(onDone);
    return SendWebRequest();
}

std::shared_ptr<WebRequestOperation> WebRequest::SendWebRequest() {
    if (sent_) {
        if (operation_) return operation_;
        // Finished already: a done operation for late awaiters.
        auto done = std::make_shared<WebRequestOperation>(shared_from_this());
        done->Finish();
        return done;
    }
    sent_ = true;
    operation_ = std::make_shared<WebRequestOperation>(shared_from_this());
    // Finish moves operation_ away, so after a failed start only this copy is left to return.
    auto op = operation_;
    std::string error;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        error = "no running engine loop to carry the request";
    } else if (Prepare(error)) {
        WebRequestSystem& system = runtime->GetSystem<WebRequestSystem>();
        if (system.Add(shared_from_this(), error)) {
            // Set only once the system has accepted the handle; after a failed start it stays null
            // and Finish does not call Remove.
            system_ = &system;
            return op;
        }
    }
    Finish(WebRequestResult::ConnectionError, 0, error);
    return op;
}

void WebRequest::Abort() {
    // system_ is null before sending and again after Release, so both cases end here. Otherwise
    // the callbacks run before Abort returns.
    if (system_ == nullptr || isDone()) return;
    Finish(WebRequestResult::ConnectionError, 0, "Request aborted");
}

// Called from the system's Poll when libcurl reports the transfer as ended; turns its code and the
// HTTP status into a result.
void WebRequest::FinishTransfer(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    if (code != CURLE_OK) {
        std::string detail = errorBuffer_.empty() ? std::string() : std::string(errorBuffer_.data());
        std::string text = curl_easy_strerror(code);
        if (!detail.empty()) text += ": " + detail;
        Finish(WebRequestResult::ConnectionError, 0, text);
        return;
    }
    long status = 0;
    // The status has to be read before Finish, which destroys the handle.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // A status such as 404 is a completed transfer for libcurl, so it is told apart here. The body
    // received with it stays readable.
    if (status >= 400) {
        Finish(WebRequestResult::ProtocolError, status, "HTTP/1.1 " + std::to_string(status));
    } else {
        Finish(WebRequestResult::Success, status, {});
    }
}

// Ends the request at most once: a second call returns at the first line. The outcome is stored
// before anything is notified, so callbacks see the final result, code and error.
void WebRequest::Finish(WebRequestResult result, std::int64_t code, std::string error) {
    if (isDone()) return;
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
    // Keep ourselves alive through the callbacks, which may drop the last outside reference.
    auto self = shared_from_this();
    // Emptying both members first means a callback that calls SendWebRequest again gets a fresh,
    // finished operation. It also breaks the ownership loop, since the operation holds a shared
    // pointer to this request.
    auto op = std::move(operation_);
    auto onDone = std::move(onDone_);
    // Must come before Release: the handle has to leave the multi handle before it is destroyed,
    // and Remove finds the entry by easy_, which Release sets to null.
    if (system_ != nullptr) system_->Remove(*this);
    Release();
    if (op) {
        op->Report(downloadProgress());
        op->Finish();
    }
    if (onDone) {
        try {
            onDone(*this);
        } catch (const std::exception& e) {
            Debug::LogException(e, "web request callback");
        } catch (...) {
            Debug::LogError("A web request callback failed");
        }
    }
}

// May run more than once, as in Finish and then the destructor, because each pointer is nulled
// after freeing. The easy handle goes first, as it still refers to the header list.
void WebRequest::Release() {
    if (easy_ != nullptr) {
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
    if (headerList_ != nullptr) {
        curl_slist_free_all(headerList_);
        headerList_ = nullptr;
    }
    system_ = nullptr;
}

}  // namespace engine::web
