#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>

#include <httplib.h>

namespace backend {

// One accepted connection as the HTTP library reads and writes it. Every wait also watches the
// server's stop signal, so stopping never waits for an idle keep-alive connection or a slow client.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(socket_t sock, int stop_fd, std::chrono::milliseconds read_timeout,
                     std::chrono::milliseconds write_timeout)
        : sock_(sock), stop_fd_(stop_fd), read_timeout_(read_timeout), write_timeout_(write_timeout) {}

    // Waits up to `idle` for the next request to begin. False on timeout, stop, or a closed peer
    // with nothing left to read.
    bool WaitForRequest(std::chrono::milliseconds idle);
    // Ends the connection politely after a reply that asked to close it while the client may still be
    // sending: stops writing, then reads and drops what arrives for a bounded time and amount, so the
    // client reads our reply rather than a reset.
    void DrainBeforeClose(std::size_t max_bytes, std::chrono::milliseconds max_time);

    // Sends what write() gathered; false when the connection failed.
    bool Flush();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

private:
    enum class Wait { Ready, Timeout, Stopped };
    Wait WaitFor(short events, std::chrono::milliseconds timeout) const;
    ssize_t Send(const char* ptr, size_t size);

    static constexpr std::size_t kGather = 16384;

    socket_t sock_;
    int stop_fd_;
    std::chrono::milliseconds read_timeout_;
    std::chrono::milliseconds write_timeout_;
    char buffer_[4096];
    std::size_t begin_ = 0, end_ = 0;
    std::string pending_;
};

}  // namespace backend
