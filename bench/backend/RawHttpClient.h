#pragma once
// The bench's lean HTTP/1.1 client: one keep-alive loopback connection that sends a GET with a
// prepared request text and reads the status line, the headers' Content-Length and the body. The
// library's client spends about as much CPU on a request as the server does, so with 64 of them in
// the process the clients' own share of the cores would decide the figures; this one spends a
// fraction of it. It reconnects when the server closes the connection.
#include <string>

class RawHttpClient {
public:
    explicit RawHttpClient(int port) : port_(port) {}
    ~RawHttpClient();
    RawHttpClient(const RawHttpClient&) = delete;
    RawHttpClient& operator=(const RawHttpClient&) = delete;

    // Sends GET `path` with the given header lines (each ending in "\r\n"); the status of the reply,
    // or 0 when none came. The reply's body is left in body().
    int Get(const std::string& path, const std::string& headers);
    const std::string& body() const { return body_; }

private:
    bool Connect();
    void Close();
    bool Fill();  // reads more into buffer_; false when the connection ended
    int Exchange(const std::string& request);

    int port_;
    int fd_ = -1;
    std::string buffer_;  // read but not yet taken
    std::string body_;
};
