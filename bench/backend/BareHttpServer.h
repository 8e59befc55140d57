#pragma once
// A bare cpp-httplib server on loopback for the backend bench to hold the local backend against: the
// same library, keep-alive settings and a worker for every connection, but a handler that only
// checks for a bearer header and answers a fixed reply as long as the backend's profile reply. What
// the backend costs beyond it is its own (routing, authorization, the store, JSON).
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include <sys/socket.h>

#include <httplib.h>

class BareHttpServer {
public:
    BareHttpServer(std::size_t workers, std::size_t reply_bytes);
    ~BareHttpServer();
    BareHttpServer(const BareHttpServer&) = delete;
    BareHttpServer& operator=(const BareHttpServer&) = delete;

    int port() const { return port_; }

private:
    // The library listens with a backlog of 5, which drops a burst of connects for a 1 s retry; the
    // backend widens it, and so does this one.
    struct Server : httplib::Server {
        void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
    };
    Server server_;
    std::string reply_;
    std::thread thread_;
    int port_ = 0;
};
