#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <httplib.h>

namespace backend {

// cpp-httplib's server with the connection loop made ours:
// - Halt() ends every connection at once, idle keep-alive ones included, instead of waiting out
//   their keep-alive time;
// - a handler may ask for its connection to be closed after the reply (CloseAfterReply), which a
//   refused body needs: its unread rest must not be taken for the next request;
// - the listening socket is bound exclusively: no SO_REUSEPORT, so a second server on a taken port
//   fails instead of silently sharing its connections;
// - each reply can be timed (ElapsedMs) for the request log.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer();
    ~LoopbackServer() override;

    // Binds 127.0.0.1:`port` (0: a free one). Answers the port, or 0 with `error` set.
    int Bind(int port, std::string& error);
    // Serves until Halt; call on the serving thread after Bind.
    bool Serve();
    void Halt();

    // For handlers, on the thread that serves the request. Marks the reply "Connection: close".
    static void CloseAfterReply(httplib::Response& response);
    static double ElapsedMs();

    // Called on the worker as a connection starts; what it returns is held until the connection ends
    // (the store keeps a worker's database connection for it that long).
    std::function<std::shared_ptr<void>()> connection_scope;

    // Bytes and time spent reading what a client still sends after a reply that closes.
    std::size_t drain_bytes = 8u << 20;
    std::chrono::milliseconds drain_time{500};

private:
    bool process_and_close_socket(socket_t sock) override;

    int stop_pipe_[2] = {-1, -1};
    std::atomic<bool> halted_{false};
};

}  // namespace backend
