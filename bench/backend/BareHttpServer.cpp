/*
 * Runs a fixed-reply HTTP server on its own thread: the constructor returns only once the server
 * reports that it is running, so a caller can connect at once, and the destructor stops and joins
 * it.
 */
#include "BareHttpServer.h"

#include <chrono>
#include <cstdlib>

#include <sys/socket.h>

BareHttpServer::BareHttpServer(std::size_t workers, std::size_t reply_bytes) {
    // A JSON object of the asked length, as the backend's reply is.
    reply_ = "{\"success\":true,\"pad\":\"" + std::string(reply_bytes > 30 ? reply_bytes - 30 : 0, 'x') + "\"}";
    server_.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server_.set_keep_alive_max_count(1000);
    server_.set_keep_alive_timeout(1);
    server_.set_tcp_nodelay(true);
    server_.Get("/profile", [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_header("Authorization")) {
            res.status = 401;
            return;
        }
        res.set_content(reply_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) std::abort();
    // Needs the socket that the bind above opened, and runs before the accept thread starts, so
    // the first burst of connects meets the wider queue.
    server_.WidenBacklog();
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

BareHttpServer::~BareHttpServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
}
