/*
 * Carries an HTTP connection's bytes over a socket, with a small input buffer and an output buffer
 * that gathers short writes. Socket calls in read and Send are non-blocking; when they would
 * block, WaitFor polls the socket together with the stop descriptor, so a stop ends the wait
 * early. Gathered output leaves on Flush, on a later read, or when a write no longer fits, so the
 * caller must Flush after the last write of a reply. The buffers have no lock.
 */
#include "tools/backend/ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace backend {
namespace {

void Address(const sockaddr_storage& addr, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        port = ntohs(in->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
        port = ntohs(in6->sin6_port);
    }
    // Another address family gives an empty ip and leaves port as it was.
    ip = text;
}

}  // namespace

ConnectionStream::Wait ConnectionStream::WaitFor(short events, std::chrono::milliseconds timeout) const {
    // A fixed deadline keeps repeated EINTR retries from stretching the wait: after a signal at
    // 300 ms of 1000, the next poll gets about 700.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        pollfd fds[2] = {{sock_, events, 0}, {stop_fd_, POLLIN, 0}};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int n = ::poll(fds, stop_fd_ >= 0 ? 2 : 1, static_cast<int>(left.count() > 0 ? left.count() : 0));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Wait::Stopped;
        // Checked before the socket, so a stop wins even when data is ready too. A negative
        // stop_fd_ means only the socket is watched.
        if (stop_fd_ >= 0 && fds[1].revents) return Wait::Stopped;
        if (n == 0) return Wait::Timeout;
        return Wait::Ready;  // readable, writable, or an error the next call reports
    }
}

bool ConnectionStream::WaitForRequest(std::chrono::milliseconds idle) {
    if (begin_ < end_) return true;  // a pipelined request is already here
    return WaitFor(POLLIN, idle) == Wait::Ready;
}

void ConnectionStream::DrainBeforeClose(std::size_t max_bytes, std::chrono::milliseconds max_time) {
    // The reply must go out before SHUT_WR, since nothing can be sent after it.
    Flush();
    ::shutdown(sock_, SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + max_time;
    std::size_t dropped = 0;
    char scratch[16384];
    // The limit is tested between reads, so the last one may pass it: with max_bytes 20000, two
    // full reads drop 32768.
    while (dropped < max_bytes) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || WaitFor(POLLIN, left) != Wait::Ready) return;
        const ssize_t n = ::recv(sock_, scratch, sizeof scratch, 0);
        if (n <= 0) return;
        dropped += static_cast<std::size_t>(n);
    }
}

bool ConnectionStream::is_readable() const {
    return begin_ < end_ || WaitFor(POLLIN, read_timeout_) == Wait::Ready;
}

bool ConnectionStream::is_writable() const {
    return WaitFor(POLLOUT, write_timeout_) == Wait::Ready;
}

// Returns at most what is buffered, so a short count is normal: asked for 1000 with 300 buffered,
// it gives 300. 0 means the peer closed; -1 covers an error, a timeout and a stop.
ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (size == 0) return 0;
    if (!pending_.empty() && !Flush()) return -1;  // the peer may wait for what we wrote (100 Continue)
    if (begin_ == end_) {
        // Try first and wait only when nothing is there: a request usually is, which saves a poll.
        ssize_t n;
        for (;;) {
            n = ::recv(sock_, buffer_, sizeof buffer_, MSG_DONTWAIT);
            if (n >= 0) break;
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
            if (WaitFor(POLLIN, read_timeout_) != Wait::Ready) return -1;
        }
        if (n == 0) return 0;
        begin_ = 0;
        end_ = static_cast<std::size_t>(n);
    }
    const std::size_t n = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_ + begin_, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
}

// A returned size means accepted, not sent; a failure may show only at a later Flush. With 16200
// bytes pending, 500 more would pass 16384, so the 16200 go out first and the 500 are held. A
// block above kGather skips the buffer, and its count may be partial.
ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    // The library writes a reply's head and body separately; gathering small writes sends one packet.
    if (pending_.size() + size <= kGather) {
        pending_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    if (!Flush()) return -1;
    if (size <= kGather) {
        pending_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    return Send(ptr, size);
}

bool ConnectionStream::Flush() {
    std::size_t sent = 0;
    while (sent < pending_.size()) {
        const ssize_t n = Send(pending_.data() + sent, pending_.size() - sent);
        if (n <= 0) {
            // Drops the unsent rest, so a later call can't resume in the middle of a failed reply.
            pending_.clear();
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    pending_.clear();
    return true;
}

ssize_t ConnectionStream::Send(const char* ptr, size_t size) {
    for (;;) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // could end the process.
        const ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        if (WaitFor(POLLOUT, write_timeout_) != Wait::Ready) return -1;
    }
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) Address(addr, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) Address(addr, ip, port);
}

}  // namespace backend
