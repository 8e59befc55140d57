/*
 * Checks that writes the server has confirmed survive a SIGKILL. A child process runs the real
 * executable and takes twenty currency transactions over HTTP; it is then killed, and a Backend
 * inside the test opens the same data folder and must report the full balance. The bearer token
 * from the first server is used again on the second.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/tools/backend/TestBackend.h"

using backend_test::TempDir;

namespace {

// Runs the server executable and reads the port it prints.
struct ServerProcess {
    pid_t pid = -1;
    int port = 0;

    // Points the child's stdout at a pipe and waits for its first line; the digits after the last
    // colon are the port. False means no usable port was printed.
    bool Start(const std::string& data, const std::string& content) {
        int out[2];
        if (pipe(out) != 0) return false;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(MX_BACKEND_SERVER_PATH, MX_BACKEND_SERVER_PATH, data.c_str(), content.c_str(), "0", "--quiet",
                  nullptr);
            // Reached only if execl fails; _exit skips the exit handlers copied from the test
            // process.
            _exit(127);
        }
        // While the parent held this end open, read would never see end of file if the child died
        // without printing a line.
        close(out[1]);
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        const auto colon = line.rfind(':');
        if (colon == std::string::npos) return false;
        port = std::atoi(line.c_str() + colon + 1);
        return port > 0;
    }

    // Can be called twice, as the destructor does after an explicit call. The check keeps -1 from
    // kill, where it would address every process the user may signal.
    void Kill() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    ~ServerProcess() { Kill(); }
};

}  // namespace

TEST(Durability, AKilledServerLosesNoConfirmedWrite) {
    TempDir dir;
    const auto data = dir.path() / "data";
    const auto content = dir.path() / "content";
    std::filesystem::create_directories(content);

    ServerProcess process;
    ASSERT_TRUE(process.Start(data.string(), content.string()));
    httplib::Client client("127.0.0.1", process.port);
    auto auth = client.Post("/auth", backend_test::AuthRequest("device-1", "99").dump(), "application/json");
    ASSERT_TRUE(auth);
    ASSERT_EQ(auth->status, 200);
    const std::string token = nlohmann::json::parse(auth->body)["accessToken"];
    httplib::Headers bearer{{"Authorization", "Bearer " + token}};
    for (int i = 0; i < 20; ++i) {
        auto r = client.Post("/transactions/currency", bearer,
                             R"({"coins":[{"id":")" + std::to_string(i) + R"(","count":5}]})", "application/json");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200);
    }
    process.Kill();  // no shutdown, no checkpoint

    backend::BackendOptions options;
    options.data_folder = data;
    options.content_folder = content;
    backend::Backend reopened(options);
    reopened.SetLogSink([](backend::LogLevel, std::string_view) {});
    const int port = reopened.Start();
    ASSERT_NE(port, 0) << reopened.LastError();
    httplib::Client again("127.0.0.1", port);
    auto currency = again.Get("/currency", bearer);
    ASSERT_TRUE(currency);
    ASSERT_EQ(currency->status, 200) << "the token survived too";
    // Twenty distinct ids at 5 coins each make 100.
    EXPECT_EQ(nlohmann::json::parse(currency->body)["currency"]["coins"], 100);
    reopened.Stop();
}
