/*
 * Lets a test bring up its own backend, send it requests and look at the answers. A TestBackend
 * owns the folder, the server and the port together, and hands out Reply values that stay usable
 * after it is gone, because they hold copies. AuthRequest and Keys are free functions that need no
 * server.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/backend/Backend.h"

namespace backend_test {

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Reply {
    int status = 0;  // 0: no HTTP answer
    std::string body;
    nlohmann::ordered_json json;  // null unless the body parsed
    std::string header(const std::string& name) const;
    httplib::Headers headers;
};

struct Session {
    std::string token;
    std::int64_t user_id = 0;
    nlohmann::ordered_json reply;
};

// One backend on a free loopback port with its own data and content folders, stopped with the object.
class TestBackend {
public:
    // data_folder is replaced whatever the caller set, while a content_folder that is not empty is
    // kept. Passing false for start lets a test use server() or write content before it calls
    // Start itself.
    explicit TestBackend(backend::BackendOptions options = {}, bool start = true);
    ~TestBackend();

    backend::Backend& server() { return *server_; }
    const std::filesystem::path& data() const { return data_; }
    const std::filesystem::path& content() const { return content_; }
    int port() const { return port_; }
    void WriteContent(const std::string& relative, const std::string& bytes);
    // False when the server gives port 0; the constructor does not pass this on, but port() shows
    // it.
    bool Start();

    Reply Get(const std::string& target, const std::string& token = "");
    Reply Post(const std::string& target, const std::string& body, const std::string& token = "");
    // Without this overload a string literal would fit the std::string and the JSON one equally
    // well, and the call would not compile.
    Reply Post(const std::string& target, const char* body, const std::string& token = "");
    Reply Post(const std::string& target, const nlohmann::ordered_json& body, const std::string& token = "");
    Reply Send(const std::string& method, const std::string& target, const std::string& body,
               const httplib::Headers& headers);

    // POST "/auth" with a device hash and both flags "", as a fresh install does.
    Reply AuthBody(const std::string& device_id, const std::string& device_hash, const std::string& social_hash = "",
                   const std::string& erase = "", const std::string& keep = "");
    Session Authorize(const std::string& device_id, const std::string& device_hash = "1234567");

    std::vector<std::string> log_lines;

private:
    // Members die in reverse order: the server goes first, then the folder it used, and log_lines,
    // declared above, outlives both.
    TempDir dir_;
    std::filesystem::path data_, content_;
    std::unique_ptr<backend::Backend> server_;
    int port_ = 0;
};

nlohmann::ordered_json AuthRequest(const std::string& device_id, const std::string& device_hash,
                                   const std::string& social_hash = "", const std::string& erase = "",
                                   const std::string& keep = "");
std::vector<std::string> Keys(const nlohmann::ordered_json& object);

}  // namespace backend_test
