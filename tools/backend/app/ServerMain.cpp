// mx_backend_server: the local backend on 127.0.0.1 until SIGINT or SIGTERM. See --help.
// The chosen address is the first line on stdout: "listening on http://127.0.0.1:<port>".
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <pthread.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/log/CliSupport.h"
#include "engine/log/Log.h"
#include "tools/backend/Backend.h"

namespace {

const engine::log::Category kLog{"backend"};

// The content the build made: MX_DATA_PATH, else the first data folder beside the executable, in the
// build tree (<build>/tools/backend/ under <build>/data) or installed (<prefix>/share/korvo-mx/data).
std::filesystem::path BuiltContent() {
    std::error_code ec;
    // An empty variable counts as unset; a set one is returned as it is, without a check that the
    // folder exists.
    if (const char* env = std::getenv("MX_DATA_PATH"); env && *env) return env;
    // On Linux this link names the running executable, so the search does not depend on the
    // working directory or on argv[0].
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path dir = exe.parent_path();
    // The first existing folder wins. For an executable in /b/tools/backend the second candidate
    // is /b/data; for one in /usr/bin the third is /usr/share/korvo-mx/data.
    for (const std::filesystem::path& candidate :
         {dir / "data", dir.parent_path().parent_path() / "data", dir.parent_path() / "share" / "korvo-mx" / "data"}) {
        // The overload with an error code passes over a candidate that cannot be examined instead
        // of throwing.
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return {};
}

const char* SignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

}  // namespace

int main(int argc, char** argv) {
    std::string data_folder;
    std::string content_folder;
    int port = 0;
    bool durable = false;
    engine::log::Level level = engine::log::Level::Info;

    CLI::App app{
        "The local backend (account service, game service, file store, CDN and stand-ins of the public\n"
        "services) on 127.0.0.1 until Ctrl-C. Prints \"listening on http://127.0.0.1:<port>\" first, then a\n"
        "line per request (method, path, status, time).",
        "mx_backend_server"};
    app.add_option("DATA_FOLDER,--data", data_folder,
                   "Holds backend.sqlite (created when missing) and an optional service_config.json with the "
                   "members of GET /config; default: backend_data beside the content folder")
        ->type_name("DIR");
    app.add_option("CONTENT_FOLDER,--content", content_folder,
                   "Served by the file store (/files/...) and the CDN (/3/...); default: the content the build "
                   "made (MX_DATA_PATH, else the data folder of the build tree or the installation)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option("PORT,--port", port, "Port on 127.0.0.1; 0 picks a free one")
        ->type_name("PORT")
        ->check(CLI::Range(0, 65535));
    app.add_flag("--durable", durable, "Every write also survives a power loss (an fsync per write)");
    engine::log::AddLogFlags(app, level);
    // A value here is the exit code of a run that ends with its arguments, before anything is
    // opened or started.
    if (auto exit = engine::log::ParseArguments(app, argc, argv, std::cout, std::cerr)) return *exit;
    engine::log::SetLevel(level);

    std::filesystem::path content = content_folder;
    if (content.empty()) {
        content = BuiltContent();
        if (content.empty()) {
            std::cerr << "mx_backend_server: no built content found (build mx_content, or set MX_DATA_PATH or give "
                         "CONTENT_FOLDER)\nRun mx_backend_server --help for the usage.\n";
            // Exit code 2 means there is no content to serve; a server that fails to start gives
            // 1.
            return 2;
        }
    }
    std::filesystem::path data = data_folder;
    // Content in /b/data puts the default data folder at /b/backend_data, beside the content and
    // not inside it.
    if (data.empty()) data = content.parent_path() / "backend_data";

    backend::BackendOptions options;
    options.data_folder = data;
    options.content_folder = content;
    options.durable_sync = durable;
    options.log_requests = true;
    options.recorded_request_limit = 0;  // kept only for in-process tests to read; nothing reads them here
    const auto config_file = options.data_folder / "service_config.json";
    // The file is optional, so a missing one is passed over silently. Text that does not parse
    // gives a discarded value and ends in the same warning as JSON of another kind.
    if (std::ifstream in(config_file); in) {
        auto config = nlohmann::json::parse(in, nullptr, false);
        if (config.is_object())
            options.service_config = config;
        else
            kLog.Warning(config_file.string() + " is not a JSON object; using the default configuration");
    }

    // Block the stop signals in every thread; the main thread waits for them below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the backend starts: new threads inherit this mask, and a thread without it
    // could take the signal, whose default action ends the process before Stop runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    backend::Backend server(options);
    // The result is the port really bound, which differs from the argument when 0 asked for a free
    // one; a result of 0 means failure.
    const int bound = server.Start(port);
    if (bound == 0) {
        std::cerr << "mx_backend_server: " << server.LastError() << "\n";
        return 1;
    }
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    // Stdout is usually fully buffered when it is a pipe, so without the flush a program waiting
    // for the address would not see it.
    std::fflush(stdout);
    kLog.Info("data " + data.string() + ", content " + content.string());

    int received = 0;
    // Sleeps until a blocked signal is pending and takes it in ordinary code, not in a signal
    // handler, so logging and Stop can be called as usual.
    sigwait(&signals, &received);
    kLog.Info(std::string("received ") + SignalName(received) + "; stopping");
    server.Stop();
    kLog.Info("stopped");
    return 0;
}
