#include "tools/backend/LoopbackServer.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/backend/ConnectionStream.h"

namespace backend {
namespace {

struct RequestState {
    std::chrono::steady_clock::time_point start;
    bool close = false;
};
thread_local RequestState t_request;

std::chrono::milliseconds Millis(time_t sec, time_t usec) {
    return std::chrono::milliseconds(static_cast<long long>(sec) * 1000 + static_cast<long long>(usec) / 1000);
}

}  // namespace

LoopbackServer::LoopbackServer() {
    if (::pipe2(stop_pipe_, O_CLOEXEC | O_NONBLOCK) != 0) stop_pipe_[0] = stop_pipe_[1] = -1;
    // SO_REUSEADDR alone: a restart may bind while old connections linger in TIME_WAIT, but a port
    // another server listens on stays taken.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

LoopbackServer::~LoopbackServer() {
    Halt();
    for (int fd : stop_pipe_)
        if (fd >= 0) ::close(fd);
}

int LoopbackServer::Bind(int port, std::string& error) {
    errno = 0;
    const int bound = port == 0 ? bind_to_any_port("127.0.0.1") : (bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound > 0) {
        // The library listens with a backlog of 5, so a burst of new connections (a client starting
        // several calls at once) loses SYNs and stalls for a 1 s retransmit: widen the queue.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
    const int why = errno;
    error = "cannot listen on 127.0.0.1:" + std::to_string(port);
    if (why == EADDRINUSE)
        error += ": the port is already in use (is another server running?)";
    else if (why != 0)
        error += std::string(": ") + std::strerror(why);
    return 0;
}

bool LoopbackServer::Serve() {
    return listen_after_bind();
}

void LoopbackServer::Halt() {
    if (halted_.exchange(true)) return;
    // The pipe is never read: once written, every connection's wait sees it readable from then on.
    if (stop_pipe_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(stop_pipe_[1], &byte, 1);
    }
    stop();
}

void LoopbackServer::CloseAfterReply(httplib::Response& response) {
    t_request.close = true;
    response.set_header("Connection", "close");
}

double LoopbackServer::ElapsedMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t_request.start).count();
}

bool LoopbackServer::process_and_close_socket(socket_t sock) {
    const std::shared_ptr<void> scope = connection_scope ? connection_scope() : nullptr;
    ConnectionStream stream(sock, stop_pipe_[0], Millis(read_timeout_sec_, read_timeout_usec_),
                            Millis(write_timeout_sec_, write_timeout_usec_));
    bool ok = false;
    bool drain = false;
    for (std::size_t left = keep_alive_max_count_; left > 0 && !halted_; --left) {
        if (!stream.WaitForRequest(std::chrono::seconds(keep_alive_timeout_sec_))) break;
        t_request.start = std::chrono::steady_clock::now();
        t_request.close = false;
        bool closed_by_client = false;
        ok = process_request(stream, left == 1, closed_by_client, nullptr);
        ok = stream.Flush() && ok;
        if (t_request.close) {
            drain = ok;
            break;
        }
        if (!ok || closed_by_client) break;
    }
    if (drain && !halted_) stream.DrainBeforeClose(drain_bytes, drain_time);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace backend
