/*
 * Runs a backend inside the test process and talks to it over loopback HTTP. The constructor lays
 * out a temporary folder, points the options at it and by default starts the server, whose port
 * then goes into each client that Send makes. Get, the Post overloads and AuthBody all end in
 * Send, which turns the answer into a Reply; Authorize picks the token and user id out of one.
 * Requests need a started server, since the port is 0 before that.
 */
#include "tests/tools/backend/TestBackend.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace backend_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mx_backend_test_XXXXXX").string();
    // mkdtemp swaps the X's for a unique suffix inside the string's own buffer and creates the
    // folder, so the pattern is the real path only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing, which from a
    // destructor would end the process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string Reply::header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

nlohmann::ordered_json AuthRequest(const std::string& device_id, const std::string& device_hash,
                                   const std::string& social_hash, const std::string& erase, const std::string& keep) {
    nlohmann::ordered_json body;
    body["appId"] = "com.korvo.mx";
    body["deviceId"] = device_id;
    body["deviceHash"] = device_hash;
    body["socialAuthHash"] = social_hash;
    body["eraseData"] = erase;
    body["keepData"] = keep;
    return body;
}

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    // An ordered_json object walks in insertion order, so the list shows the order in which the
    // fields were written or parsed. A null gives an empty list.
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TestBackend::TestBackend(backend::BackendOptions options, bool start)
    : data_(dir_.path() / "data"), content_(dir_.path() / "content") {
    std::filesystem::create_directories(content_);
    options.data_folder = data_;
    // A content folder set by the caller wins, and content_ then follows it so that WriteContent
    // writes where the server was told to read.
    if (options.content_folder.empty())
        options.content_folder = content_;
    else
        content_ = options.content_folder;
    server_ = std::make_unique<backend::Backend>(std::move(options));
    // Set before Start so that lines logged while starting are kept too; each view is copied into
    // a string of its own.
    server_->SetLogSink([this](backend::LogLevel, std::string_view line) { log_lines.emplace_back(line); });
    if (start) Start();
}

TestBackend::~TestBackend() {
    server_->Stop();
}

bool TestBackend::Start() {
    port_ = server_->Start(0);
    return port_ != 0;
}

void TestBackend::WriteContent(const std::string& relative, const std::string& bytes) {
    const auto file = content_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

Reply TestBackend::Send(const std::string& method, const std::string& target, const std::string& body,
                        const httplib::Headers& headers) {
    httplib::Client client("127.0.0.1", port_);
    // The target goes out as the test wrote it, percent escapes included.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(10, 0);
    auto send = [&]() -> httplib::Result {
        if (method == "POST") return client.Post(target, headers, body, "application/json");
        if (method == "PUT") return client.Put(target, headers, body, "application/json");
        if (method == "DELETE") return client.Delete(target, headers, body, "application/json");
        // Any other method name is sent as GET, without the body.
        return client.Get(target, headers);
    };
    auto result = send();
    Reply reply;
    if (!result) return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.headers = result->headers;
    // With exceptions off, a body that is not JSON parses to a discarded value, so json stays null
    // and the raw text is still in body.
    auto parsed = nlohmann::ordered_json::parse(reply.body, nullptr, false);
    if (!parsed.is_discarded()) reply.json = std::move(parsed);
    return reply;
}

Reply TestBackend::Get(const std::string& target, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return Send("GET", target, "", headers);
}

Reply TestBackend::Post(const std::string& target, const std::string& body, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return Send("POST", target, body, headers);
}

Reply TestBackend::Post(const std::string& target, const char* body, const std::string& token) {
    return Post(target, std::string(body), token);
}

Reply TestBackend::Post(const std::string& target, const nlohmann::ordered_json& body, const std::string& token) {
    return Post(target, body.dump(), token);
}

Reply TestBackend::AuthBody(const std::string& device_id, const std::string& device_hash,
                            const std::string& social_hash, const std::string& erase, const std::string& keep) {
    return Post("/auth", AuthRequest(device_id, device_hash, social_hash, erase, keep));
}

Session TestBackend::Authorize(const std::string& device_id, const std::string& device_hash) {
    Session s;
    auto r = AuthBody(device_id, device_hash);
    // Anything but a 200 with a JSON object gives the empty session: token "" and user id 0.
    if (r.status != 200 || !r.json.is_object()) return s;
    s.token = r.json.value("accessToken", "");
    s.user_id = r.json["user"].value("id", 0);
    s.reply = r.json;
    return s;
}

}  // namespace backend_test
