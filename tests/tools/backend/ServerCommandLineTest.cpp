#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/tools/backend/TestBackend.h"

using backend_test::TempDir;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The server executable run in `dir` with its output in dir/out.txt and dir/err.txt.
class ServerRun {
public:
    ServerRun(const std::filesystem::path& dir, const std::vector<std::string>& args) : dir_(dir) {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(dir.c_str()) != 0) _exit(126);
            const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            std::vector<char*> argv{const_cast<char*>(MX_BACKEND_SERVER_PATH)};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(MX_BACKEND_SERVER_PATH, argv.data());
            _exit(127);
        }
    }
    ~ServerRun() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The exit code, or -1 when it did not exit within `limit`.
    int Wait(std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                done_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    // The port from the first stdout line, waiting for it.
    int Port() {
        for (int i = 0; i < 3000; ++i) {
            const std::string out = Out();
            if (const auto colon = out.rfind(':'); out.find('\n') != std::string::npos && colon != std::string::npos)
                return std::atoi(out.c_str() + colon + 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return 0;
    }
    void Signal(int signal) { kill(pid_, signal); }
    std::string Out() const { return ReadFile(dir_ / "out.txt"); }
    std::string Err() const { return ReadFile(dir_ / "err.txt"); }

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    bool done_ = false;
};

}  // namespace

TEST(ServerCommandLine, HelpPrintsTheUsageAndTouchesNothing) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        TempDir dir;
        ServerRun run(dir.path(), {flag});
        EXPECT_EQ(run.Wait(), 0);
        EXPECT_NE(run.Out().find("Usage: mx_backend_server"), std::string::npos) << run.Out();
        EXPECT_NE(run.Out().find("--port"), std::string::npos);
        std::vector<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename() != "out.txt" && entry.path().filename() != "err.txt")
                made.push_back(entry.path().filename().string());
        EXPECT_TRUE(made.empty()) << "created " << made.front();
    }
}

TEST(ServerCommandLine, AWrongOrMissingValueIsAClearErrorWithExitCode2) {
    TempDir content;
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--port", "abc"}, "--port"},
        {{"--port", "-5"}, "--port"},
        {{"--port", "70000"}, "--port"},
        {{"--port"}, "--port"},
        {{"--bogus"}, "--bogus"},
        {{"--content", "no-such-folder"}, "no-such-folder"},
        {{"data", content.path().string(), "1", "extra"}, "extra"},
        {{"--log-level", "loud"}, "loud"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        TempDir dir;
        ServerRun run(dir.path(), c.args);
        EXPECT_EQ(run.Wait(), 2);
        const std::string err = run.Err();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_NE(err.find("--help"), std::string::npos) << "points at the usage";
        EXPECT_TRUE(run.Out().empty()) << "never started listening";
    }
}

TEST(ServerCommandLine, ServesLogsEachRequestAndStopsCleanlyOnSigint) {
    TempDir dir;
    const auto content = dir.path() / "content";
    std::filesystem::create_directories(content / "json");
    std::ofstream(content / "json" / "a.json") << R"({"a":1})";
    ServerRun run(dir.path(), {"--content", content.string()});
    const int port = run.Port();
    ASSERT_GT(port, 0) << run.Err();
    httplib::Client client("127.0.0.1", port);
    auto file = client.Get("/files/json/a.json");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    EXPECT_EQ(file->body, R"({"a":1})");
    EXPECT_EQ(client.Get("/nothing")->status, 404);

    run.Signal(SIGINT);
    EXPECT_EQ(run.Wait(), 0);
    const std::string err = run.Err();
    EXPECT_NE(err.find("GET /files/json/a.json 200 "), std::string::npos) << err;
    EXPECT_NE(err.find("GET /nothing 404 "), std::string::npos) << err;
    EXPECT_NE(err.find("received SIGINT; stopping"), std::string::npos) << err;
    EXPECT_NE(err.find("stopped"), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "backend_data" / "backend.sqlite"))
        << "the data folder defaults to backend_data beside the content";
}
