/*
 * Runs an httplib server on a thread of its own and gives tests routes that reply, redirect, break
 * off, pause or hang on purpose. Handlers run on the server's threads while the test calls from
 * its own, so the flags and the recorded request are shared under one mutex, with a condition
 * variable to wake paused handlers. Construction registers routes, binds, then listens;
 * destruction wakes the paused handlers before it stops and joins.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// A small HTTP server on a free loopback port, started and stopped by the test that owns it.
class TestServer {
public:
    // Even, so that the pause at half, 100000 bytes, is a progress of exactly 0.5.
    static constexpr std::size_t kBigSize = 200000;

    // What the server saw of the last request to /echo.
    struct Seen {
        std::string method;
        std::string body;
        std::multimap<std::string, std::string> headers;  // lower-case names
        bool HasHeader(const std::string& name) const { return headers.count(name) > 0; }
        // A missing header and an empty value both give an empty string; HasHeader tells them
        // apart.
        std::string Header(const std::string& name) const {
            auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        }
    };

    TestServer() : TestServer(std::make_unique<httplib::Server>()) {}
    // Takes ownership of the server, which may be an SSLServer. Routes go in before the listening
    // thread starts, so nothing changes them while requests are served.
    explicit TestServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
        Routes();
        // One request per connection, so stopping never waits on an idle kept-alive connection.
        server_->set_keep_alive_max_count(1);
        // The port is fixed before the thread exists, so port() needs no lock.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Waits for the listening loop, up to 100000 yields, so that a test which ends quickly
        // calls stop() on a running server.
        for (int i = 0; i < 100000 && !server_->is_running(); ++i) std::this_thread::yield();
    }
    ~TestServer() {
        {
            // Set under the mutex: a handler between testing its condition and going to sleep
            // would otherwise miss the wake-up and keep the join waiting.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    // Plain http only; a test with a TLS server builds its address from port().
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    Seen seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // /big sends half its body, then waits for this.
    void ReleaseBig() {
        std::lock_guard lock(mutex_);
        // Stays open for the rest of the server's life, so later requests to /big do not pause.
        bigOpen_ = true;
        cv_.notify_all();
    }
    bool hangEntered() const { return hangEntered_; }

private:
    void Routes() {
        server_->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        server_->Get("/redirect",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/status/201"); });
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            Seen s;
            s.method = req.method;
            s.body = req.body;
            for (const auto& [name, value] : req.headers) {
                std::string lower = name;
                // The cast keeps bytes above 127 from reaching tolower as negative values, which
                // is undefined.
                for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                s.headers.emplace(lower, value);
            }
            {
                std::lock_guard lock(mutex_);
                seen_ = s;
            }
            res.set_header("X-Reply", "yes");
            res.set_content(req.body.empty() ? std::string("empty") : req.body, "application/json");
        };
        server_->Get("/echo", echo);
        server_->Post("/echo", echo);
        server_->Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kBigSize, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         // From offset 100000 on, each piece needs the gate open;
                                         // shutdown returns false, which ends the response early.
                                         if (offset >= kBigSize / 2) {
                                             std::unique_lock lock(mutex_);
                                             cv_.wait(lock, [this] { return bigOpen_ || stopping_; });
                                             if (stopping_) return false;
                                         }
                                         std::size_t limit = offset < kBigSize / 2 ? kBigSize / 2 : kBigSize;
                                         // Pieces stop exactly at the half: six of 16384 bytes
                                         // make 98304, the seventh is cut to 1696, and the next
                                         // call starts at 100000 and waits.
                                         std::size_t n = std::min({length, limit - offset, std::size_t{16384}});
                                         std::string chunk(n, 'b');
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        server_->Get("/drop", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes but delivers 10, so the client can tell that the body is
            // incomplete.
            res.set_content_provider(1000, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // the connection breaks after the first piece
                return sink.write("0123456789", 10);
            });
        });
        server_->Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            hangEntered_ = true;
            std::unique_lock lock(mutex_);
            // Only the destructor ends this wait, so a client gets no reply while the test runs.
            cv_.wait(lock, [this] { return stopping_; });
            res.set_content("late", "text/plain");
        });
    }

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
    bool bigOpen_ = false;
    // Atomic because the test polls it without taking the mutex.
    std::atomic<bool> hangEntered_{false};
    Seen seen_;
};
