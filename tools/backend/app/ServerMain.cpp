// mx_backend_server DATA_FOLDER CONTENT_FOLDER [PORT]
// Runs the local backend on 127.0.0.1 until SIGINT or SIGTERM. Port 0 (the default) picks a free one;
// the chosen address is printed on stdout as "listening on http://127.0.0.1:<port>".
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <pthread.h>

#include <nlohmann/json.hpp>

#include "tools/backend/Backend.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: mx_backend_server DATA_FOLDER CONTENT_FOLDER [PORT]\n"
                 "  DATA_FOLDER     holds backend.sqlite (created when missing) and an optional\n"
                 "                  service_config.json with the members of GET /config\n"
                 "  CONTENT_FOLDER  served by the file store (/files/...) and the CDN (/3/...)\n"
                 "  PORT            port on 127.0.0.1, 0 or none for a free one\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    int port = 0;
    if (argc == 4) {
        char* end = nullptr;
        const long value = std::strtol(argv[3], &end, 10);
        if (!end || *end != '\0' || value < 0 || value > 65535) return Usage();
        port = static_cast<int>(value);
    }

    backend::BackendOptions options;
    options.data_folder = argv[1];
    options.content_folder = argv[2];
    const auto config_file = options.data_folder / "service_config.json";
    if (std::ifstream in(config_file); in) {
        auto config = nlohmann::json::parse(in, nullptr, false);
        if (config.is_object())
            options.service_config = config;
        else
            std::fprintf(stderr, "[backend warning] %s is not a JSON object; using the default configuration\n",
                         config_file.string().c_str());
    }

    // Block the stop signals in every thread; the main thread waits for them below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    backend::Backend server(options);
    const int bound = server.Start(port);
    if (bound == 0) {
        std::fprintf(stderr, "mx_backend_server: %s\n", server.LastError().c_str());
        return 1;
    }
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
