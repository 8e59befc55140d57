#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/tools/backend/TestBackend.h"

using backend_test::TestBackend;

namespace {

// A raw connection, for requests the HTTP client library would not send.
class RawConnection {
public:
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawConnection() { ::close(fd_); }
    bool connected() const { return connected_; }
    bool Send(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    // What the server sends until it closes or goes quiet for `quiet`.
    std::string ReadReply(std::chrono::milliseconds quiet) {
        std::string out;
        char buf[4096];
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(quiet.count())) <= 0) return out;
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) return out;
            out.append(buf, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

std::string Chunk(const std::string& data) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

std::string Gzip(const std::string& data) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace

// A body of any size used to be read whole when it came in chunks; here the client would send a
// gigabyte, and the refusal must come long before that.
TEST(Server, AChunkedBodyOverTheCapIsRefusedWithoutBeingRead) {
    backend::BackendOptions options;
    options.max_body_bytes = 64 * 1024;
    TestBackend b(options);
    auto s = b.Authorize("d");
    RawConnection raw(b.port());
    ASSERT_TRUE(raw.connected());
    ASSERT_TRUE(raw.Send("POST /preferences HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + s.token +
                         "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"));
    constexpr std::size_t kTotal = 1u << 30;
    std::atomic<std::size_t> sent{0};
    std::thread writer([&] {
        const std::string chunk = Chunk(std::string(16384, 'v'));
        while (sent < kTotal && raw.Send(chunk)) sent += 16384;
    });
    const std::string reply = raw.ReadReply(std::chrono::seconds(10));
    const std::size_t sent_at_reply = sent;
    writer.join();  // it ends when the server closes the connection
    EXPECT_EQ(reply.rfind("HTTP/1.1 413", 0), 0u) << reply.substr(0, 200);
    EXPECT_NE(reply.find("Connection: close"), std::string::npos);
    EXPECT_LT(sent_at_reply, kTotal / 8) << "the server answered only after reading most of the body";
    EXPECT_TRUE(b.Get("/preferences", s.token).json["preferences"].empty());
    EXPECT_EQ(b.Get("/status").status, 200);
}

TEST(Server, EveryEncodingOfABodyIsHeldToTheCap) {
    backend::BackendOptions options;
    options.max_body_bytes = 4096;
    TestBackend b(options);
    auto s = b.Authorize("d");
    const std::string big = R"({"preferences":[{"key":"k","value":")" + std::string(100000, 'v') + R"("}]})";
    const std::string small = R"({"preferences":[{"key":"k","value":"ok"}]})";
    const std::string head = "POST /preferences HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + s.token +
                             "\r\nContent-Type: application/json\r\nConnection: close\r\n";
    struct Case {
        const char* name;
        std::string request;
        int status;
    };
    const std::string bomb = Gzip(big);  // a few hundred bytes that inflate to 100 kB
    const Case cases[] = {
        {"length over the cap", head + "Content-Length: 100000000\r\n\r\n" + std::string(1000, 'v'), 413},
        {"length not a number", head + "Content-Length: 12abc\r\n\r\n", 413},
        {"chunked over the cap", head + "Transfer-Encoding: chunked\r\n\r\n" + Chunk(big) + "0\r\n\r\n", 413},
        {"gzip inflating over the cap",
         head + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(bomb.size()) + "\r\n\r\n" + bomb, 413},
        {"chunked gzip inflating over the cap",
         head + "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunk(bomb) + "0\r\n\r\n", 413},
        {"asks to continue with a length over the cap",
         head + "Expect: 100-continue\r\nContent-Length: 100000000\r\n\r\n", 413},
        {"chunked within the cap", head + "Transfer-Encoding: chunked\r\n\r\n" + Chunk(small) + "0\r\n\r\n", 200},
        {"gzip within the cap",
         head + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(Gzip(small).size()) + "\r\n\r\n" +
             Gzip(small),
         200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection raw(b.port());
        ASSERT_TRUE(raw.connected());
        raw.Send(c.request);
        const std::string reply = raw.ReadReply(std::chrono::seconds(5));
        EXPECT_EQ(reply.rfind("HTTP/1.1 " + std::to_string(c.status), 0), 0u) << reply.substr(0, 200);
    }
    auto prefs = b.Get("/preferences", s.token).json["preferences"];
    ASSERT_EQ(prefs.size(), 1u) << "only the bodies within the cap were stored";
    EXPECT_EQ(prefs[0]["value"], "ok");
}

TEST(Server, ASecondServerOnATakenPortFailsClearly) {
    TestBackend first;
    backend_test::TempDir dir;
    backend::BackendOptions options;
    options.data_folder = dir.path();
    backend::Backend second(options);
    second.SetLogSink([](backend::LogLevel, std::string_view) {});
    EXPECT_EQ(second.Start(first.port()), 0);
    EXPECT_NE(second.LastError().find("already in use"), std::string::npos) << second.LastError();
    EXPECT_FALSE(second.IsRunning());
    for (int i = 0; i < 20; ++i) ASSERT_EQ(first.Get("/status").status, 200) << "every connection reaches the first";
}

TEST(Server, StoppingDoesNotWaitForIdleKeepAliveConnections) {
    backend::BackendOptions options;
    options.keep_alive_seconds = 60;
    TestBackend b(options);
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int i = 0; i < 4; ++i) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", b.port()));
        clients.back()->set_keep_alive(true);
        ASSERT_EQ(clients.back()->Get("/status")->status, 200);
    }
    const auto start = std::chrono::steady_clock::now();
    b.server().Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30))
        << "stop waited out the keep-alive time of the idle connections";
    EXPECT_FALSE(b.server().IsRunning());
}

// Each open keep-alive connection holds a worker; the server must answer all of them, not only
// as many as it started with.
TEST(Server, EveryOpenConnectionIsAnswered) {
    backend::BackendOptions options;
    options.keep_alive_seconds = 60;
    TestBackend b(options);
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int i = 0; i < 100; ++i) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", b.port()));
        clients.back()->set_keep_alive(true);
        clients.back()->set_read_timeout(20, 0);
        auto r = clients.back()->Get("/status");
        ASSERT_TRUE(r) << "connection " << i << " got no answer";
        ASSERT_EQ(r->status, 200);
    }
    for (auto& client : clients) ASSERT_EQ(client->Get("/version")->status, 200) << "kept connections still work";
}

TEST(Server, RequestLinesNameMethodPathStatusAndTime) {
    backend::BackendOptions options;
    options.log_requests = true;
    TestBackend b(options);
    auto s = b.Authorize("d");
    b.Get("/profile", s.token);
    b.Get("/profile?x=1", "not-a-token");
    bool ok = false, refused = false;
    for (const auto& line : b.log_lines) {
        ok = ok || (line.rfind("GET /profile 200 ", 0) == 0 && line.find(" ms") != std::string::npos);
        refused = refused || line.rfind("GET /profile 401 ", 0) == 0;
        EXPECT_EQ(line.find(s.token), std::string::npos) << "no token in the log";
    }
    EXPECT_TRUE(ok);
    EXPECT_TRUE(refused);
}

// A worker keeps its database connection for the life of its HTTP connection: each request on it
// still starts from what every other connection has committed.
TEST(Server, AKeptConnectionSeesWhatOthersWrote) {
    TestBackend b;
    const backend_test::Session s = b.Authorize("kept-device");
    const httplib::Headers bearer{{"Authorization", "Bearer " + s.token}};
    httplib::Client reader("127.0.0.1", b.port());
    httplib::Client writer("127.0.0.1", b.port());
    reader.set_keep_alive(true);
    writer.set_keep_alive(true);
    auto nickname = [&] {
        auto r = reader.Get("/profile", bearer);
        if (!r || r->status != 200) return std::string("no answer");
        return nlohmann::json::parse(r->body)["profile"]["players"][0]["nickname"].get<std::string>();
    };
    EXPECT_NE(nickname(), "First");
    for (const char* name : {"First", "Second"}) {
        auto w = writer.Post("/profile", bearer, nlohmann::json{{"nickname", name}}.dump(), "application/json");
        ASSERT_TRUE(w && w->status == 200);
        EXPECT_EQ(nickname(), name);
    }
}
