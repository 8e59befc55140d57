// Request bodies as a hostile client may send them, through the local backend's own routes, checks
// and store, in-process. The input: a flags byte (bit 0: with a signed-in player's token; bits 1-2:
// the method), the target up to the first line break, then the body.
#include <cstdint>
#include <string>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/backend/Backend.h"

namespace {

struct Server {
    backend::Backend backend;
    std::string token;

    Server()
        : backend(backend::BackendOptions{.data_folder = fuzz::ScratchFolder() / "backend",
                                          .content_folder = fuzz::ScratchFolder() / "backend_content"}) {
        backend.SetLogSink([](backend::LogLevel, std::string_view) {});
        backend::PlayerSeed seed;
        seed.device_id = "fuzz-device";
        seed.device_hash = "fuzz-hash";
        seed.nickname = "Fuzz";
        token = backend.SeedPlayer(seed).access_token;
    }
};

Server& TheServer() {
    static Server* server = new Server();
    return *server;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    TheServer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE"};
    const std::string method = kMethods[(data[0] >> 1) & 3];
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    const auto line = rest.find('\n');
    const std::string target(rest.substr(0, line));
    const std::string body(line == std::string_view::npos ? std::string_view() : rest.substr(line + 1));
    Server& server = TheServer();
    const auto reply = server.backend.Handle(method, target, body, (data[0] & 1) ? server.token : std::string());
    MX_FUZZ_CHECK(reply.status >= 100 && reply.status < 600);
    return 0;
}
