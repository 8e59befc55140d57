/*
 * Drives web requests against a local TestServer and checks what both ends saw. Requests advance
 * only as the test steps the runtime, so each test sends, pumps frames until a condition holds,
 * then reads the result. Server handlers run on other threads, and tests that need a request
 * caught midway wait for a sign from the server or for a byte count before they act.
 */
#include "engine/web/WebRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "TestServer.h"
#include "engine/codec/Png.h"
#include "engine/core/LogCapture.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/Runtime.h"
#include "engine/web/WebRequestSystem.h"

using engine::web::WebRequest;
using engine::web::WebRequestResult;
using engine::web::WebRequestSystem;

namespace {

// Each test gets a fresh fixture, and so a runtime and request system of its own.
class WebRequests : public ::testing::Test {
protected:
    // Runs frames until `done` holds; each frame first waits briefly for network activity.
    bool Pump(const std::function<bool()>& done, int maxFrames = 2000) {
        auto& web = runtime_.GetSystem<WebRequestSystem>();
        // The condition is tested before each frame, so one that already holds runs no frame. It
        // is tested again for the return value, so it should have no side effects; the frame limit
        // turns a stuck request into a failed assertion instead of an endless loop.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            web.WaitForActivity(5);
            runtime_.Step();
        }
        return done();
    }
    bool Finish(const std::shared_ptr<WebRequest>& request) {
        return Pump([&] { return request->isDone(); });
    }

    engine::Runtime runtime_;
};

// Binds to port 0 so that the system picks a free port, reads the number back and closes the
// socket. Nothing ever listened on it, so a connection there is refused.
int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace

// A 4xx or 5xx status is a ProtocolError that still carries its code and body. A redirect is
// followed, so the caller sees the final 201. A null text skips the body check for that row.
TEST_F(WebRequests, StatusCodesAndRedirects) {
    TestServer server;
    struct Row {
        const char* path;
        WebRequestResult result;
        std::int64_t code;
        const char* text;
    } rows[] = {
        {"/status/200", WebRequestResult::Success, 200, "status 200"},
        {"/status/205", WebRequestResult::Success, 205, nullptr},
        {"/status/404", WebRequestResult::ProtocolError, 404, "status 404"},
        {"/status/409", WebRequestResult::ProtocolError, 409, "status 409"},
        {"/status/500", WebRequestResult::ProtocolError, 500, "status 500"},
        {"/redirect", WebRequestResult::Success, 201, "status 201"},
    };
    for (const Row& r : rows) {
        auto request = WebRequest::Get(server.Url(r.path));
        request->SendWebRequest();
        ASSERT_TRUE(Finish(request)) << r.path;
        EXPECT_EQ(request->result(), r.result) << r.path;
        EXPECT_EQ(request->responseCode(), r.code) << r.path;
        if (r.text != nullptr) {
            EXPECT_EQ(request->text(), r.text) << r.path;
        }
        // Checks both directions: success leaves the error empty, and each other result fills it.
        EXPECT_EQ(request->error().empty(), r.result == WebRequestResult::Success) << r.path;
    }
}

TEST_F(WebRequests, TheServerSeesHeadersAndTheRawBodyAndTokensStayOutOfTheLog) {
    TestServer server;
    engine::LogCapture log;
    // The literal is split because the c of "code" would otherwise be read as another hex digit of
    // the escape before it. The body is 20 characters but 24 bytes, so a length counted in
    // characters would fail below.
    const std::string body =
        "{\"name\":\"\xc3\x9cn\xc3\xaf"
        "code \xe2\x9c\x93\"}";
    auto request = WebRequest::Post(server.Url("/echo"), body);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Authorization", "Bearer tok-secret-123");
    // Sent as it is, the line break would begin a second header. The whole header is expected to
    // be dropped with a logged error that names it, while the request itself goes through.
    request->SetRequestHeader("X-Evil", "a\r\nInjected: 1");
    bool called = false;
    std::thread::id callbackThread;
    request->SendWebRequest([&](WebRequest& r) {
        called = true;
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(r.result(), WebRequestResult::Success);
    });
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(called);
    // The callback must run on the thread that steps the runtime, so callers need no locking.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());

    TestServer::Seen seen = server.seen();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.Header("content-type"), "application/json");
    EXPECT_EQ(seen.Header("authorization"), "Bearer tok-secret-123");
    EXPECT_EQ(seen.Header("content-length"), std::to_string(body.size()));
    EXPECT_FALSE(seen.HasHeader("injected"));
    EXPECT_FALSE(seen.HasHeader("x-evil"));
    // The body goes out without first asking the server through an Expect header.
    EXPECT_FALSE(seen.HasHeader("expect"));
    EXPECT_EQ(request->text(), body);
    EXPECT_EQ(request->data().size(), body.size());
    // The server sent this as X-Reply, so the lookup ignores case.
    EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "X-Evil"));
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("tok-secret"), std::string::npos) << line.text;
}

// An empty body still announces a length of 0 and keeps the caller's content type.
TEST_F(WebRequests, AnEmptyPostBodyIsLeftOff) {
    TestServer server;
    auto request = WebRequest::Post(server.Url("/echo"), "");
    request->SetRequestHeader("Content-Type", "application/json");
    request->SendWebRequest();
    ASSERT_TRUE(Finish(request));
    TestServer::Seen seen = server.seen();
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.Header("content-length"), "0");
    EXPECT_EQ(seen.Header("content-type"), "application/json");

    // Without a caller's content type none is invented.
    auto plain = WebRequest::Post(server.Url("/echo"), "x=1");
    plain->SendWebRequest();
    ASSERT_TRUE(Finish(plain));
    // The server keeps only the latest request to /echo, so this looks at the second one.
    EXPECT_FALSE(server.seen().HasHeader("content-type"));
}

// A transfer that breaks off reports code 0 even though a status line had arrived, and keeps the
// 10 bytes received before the break.
TEST_F(WebRequests, TransportFailuresGiveCodeZeroAndTheTextSoFar) {
    TestServer server;
    auto dropped = WebRequest::Get(server.Url("/drop"));
    dropped->SendWebRequest();
    ASSERT_TRUE(Finish(dropped));
    EXPECT_EQ(dropped->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(dropped->responseCode(), 0);
    EXPECT_EQ(dropped->text(), "0123456789");
    EXPECT_FALSE(dropped->error().empty());

    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x");
    refused->SendWebRequest();
    ASSERT_TRUE(Finish(refused));
    EXPECT_EQ(refused->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(refused->responseCode(), 0);
    EXPECT_EQ(refused->text(), "");

    // Other schemes and text that is no URL end the same way as a failed connection, so callers
    // have one path to handle.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url"}) {
        auto other = WebRequest::Get(url);
        other->SendWebRequest();
        ASSERT_TRUE(Finish(other)) << url;
        EXPECT_EQ(other->result(), WebRequestResult::ConnectionError) << url;
        EXPECT_EQ(other->text(), "") << url;
    }
}

TEST_F(WebRequests, ReportsDownloadProgress) {
    TestServer server;
    auto request = WebRequest::Get(server.Url("/big"));
    auto op = request->SendWebRequest();
    // The server holds back the second half until released, so the count cannot pass 100000 and
    // the exact comparisons below are stable.
    ASSERT_TRUE(Pump([&] { return request->downloadedBytes() >= TestServer::kBigSize / 2; }));
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->downloadedBytes(), TestServer::kBigSize / 2);
    // The total is known once the headers are in; the progress is what arrived of it.
    ASSERT_TRUE(Pump([&] { return request->downloadProgress() > 0.0f; }));
    EXPECT_FLOAT_EQ(request->downloadProgress(), 0.5f);
    EXPECT_FLOAT_EQ(op->progress(), 0.5f);
    // Has to come before Finish: the server would otherwise keep waiting and the pump would run
    // out of frames.
    server.ReleaseBig();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->text().size(), TestServer::kBigSize);
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_TRUE(op->isDone());
}

TEST_F(WebRequests, AbortEndsARunningRequestAtOnce) {
    TestServer server;
    auto request = WebRequest::Get(server.Url("/hang"));
    int calls = 0;
    request->SendWebRequest([&](WebRequest&) { ++calls; });
    // Waits until the handler is running, so the abort hits a request that is under way and not
    // one still being set up.
    ASSERT_TRUE(Pump([&] { return server.hangEntered(); }));
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(request->responseCode(), 0);
    // No frame has run since the abort, so the callback was called from within Abort itself. A
    // second abort and another frame must not call it again.
    EXPECT_EQ(calls, 1);
    request->Abort();
    runtime_.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(runtime_.GetSystem<WebRequestSystem>().activeCount(), 0);
}

// The route never answers while the server lives, so only the timeout can end this request.
TEST_F(WebRequests, ATimeOutAppliesOnlyWhenAsked) {
    TestServer server;
    auto request = WebRequest::Get(server.Url("/hang"));
    request->set_timeout(1);
    request->SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // Leaving out the first letter accepts both "Timeout" and "timeout".
    EXPECT_NE(request->error().find("imeout"), std::string::npos) << request->error();
}

TEST_F(WebRequests, RoutinesAwaitRequestsAndTexturesDecode) {
    TestServer server;
    engine::RoutineHost host;
    std::string seenText;
    bool finished = false;
    // The lambda captures nothing because it is a temporary, gone after this statement while the
    // coroutine may still be suspended. Parameters are copied into the coroutine's own frame, and
    // the results go out through pointers to locals that outlive the pumping.
    host.StartCoroutine([](std::string url, std::string* text, bool* done) -> engine::Routine {
        auto request = WebRequest::Get(url);
        co_await request->SendWebRequest();
        *text = request->text();
        *done = true;
    }(server.Url("/status/200"), &seenText, &finished));
    ASSERT_TRUE(Pump([&] { return finished; }));
    EXPECT_EQ(seenText, "status 200");

    // A request that never reached the server still completes (once) for its awaiters.
    auto bad = WebRequest::Get("file:///x");
    auto op = bad->SendWebRequest();
    ASSERT_TRUE(Finish(bad));
    EXPECT_TRUE(op->isDone());
    // Sending a finished request again gives an operation that is already done, so awaiting it
    // would not hang.
    EXPECT_TRUE(bad->SendWebRequest()->isDone());

    auto notPng = WebRequest::Get(server.Url("/status/200"));
    notPng->SendWebRequest();
    ASSERT_TRUE(Finish(notPng));
    // The body is the text "status 200", which is no PNG, so decoding reports a failure.
    EXPECT_FALSE(notPng->DecodeTexture().ok());
}

TEST_F(WebRequests, CertificatesAreVerified) {
    // A server with a self-signed certificate, which no trusted authority vouches for.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    ASSERT_NE(key, nullptr);
    X509* cert = X509_new();
    // Versions count from zero, so 2 means X.509 v3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid from now for an hour, so an expired date is not what makes the client refuse it.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed. Signing comes last because the signature covers the fields set
    // above.
    X509_set_issuer_name(cert, name);
    ASSERT_GT(X509_sign(cert, key, EVP_sha256()), 0);
    {
        // The inner scope stops the server before the certificate and key are released.
        TestServer server(std::make_unique<httplib::SSLServer>(cert, key));
        auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(server.port()) + "/status/200");
        request->SendWebRequest();
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        // The handshake fails before any HTTP is exchanged, so there is neither a status nor a
        // body, though the route would have answered 200.
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_EQ(request->text(), "");
        EXPECT_FALSE(request->error().empty());
    }
    X509_free(cert);
    EVP_PKEY_free(key);
}
