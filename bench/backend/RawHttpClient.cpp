/*
 * Sends blocking HTTP/1.1 GETs to a loopback port over one kept connection. Get opens the socket
 * when there is none and hands the request to Exchange, which sends it and then pulls bytes
 * through Fill into a buffer until a whole reply is there. A returned status of 0 stands for a
 * failed connect or exchange.
 */
#include "RawHttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <strings.h>

RawHttpClient::~RawHttpClient() {
    Close();
}

bool RawHttpClient::Connect() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    int yes = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return false;
    }
    return true;
}

// Also drops unread bytes, so a new connection never parses leftovers of the old one; a second
// call does nothing more, as fd_ is already -1.
void RawHttpClient::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
}

bool RawHttpClient::Fill() {
    char chunk[16384];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

int RawHttpClient::Get(const std::string& path, const std::string& headers) {
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
    // A kept connection the server has since closed fails at once; one fresh try then.
    const bool fresh = fd_ < 0;
    if (fresh && !Connect()) return 0;
    const int status = Exchange(request);
    if (status != 0 || fresh) return status;
    Close();
    return Connect() ? Exchange(request) : 0;
}

int RawHttpClient::Exchange(const std::string& request) {
    body_.clear();
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return 0;
        sent += static_cast<std::size_t>(n);
    }
    std::size_t end = std::string::npos;
    while ((end = buffer_.find("\r\n\r\n")) == std::string::npos)
        if (!Fill()) return 0;
    // "HTTP/1.1 200 OK"
    if (buffer_.size() < 12 || buffer_.compare(0, 5, "HTTP/") != 0) return 0;
    // The status code starts at offset 9, after "HTTP/1.1 ", and atoi stops at the space behind
    // it, giving 200 for the line above.
    const int status = std::atoi(buffer_.c_str() + 9);
    std::size_t length = 0;
    bool close = false;
    // Starts past the status line. The last header's line break sits at end, so line becomes end +
    // 2 and the loop stops.
    for (std::size_t line = buffer_.find("\r\n") + 2; line < end;) {
        const std::size_t next = buffer_.find("\r\n", line);
        const char* text = buffer_.c_str() + line;
        if (strncasecmp(text, "Content-Length:", 15) == 0) length = std::strtoull(text + 15, nullptr, 10);
        if (strncasecmp(text, "Connection: close", 17) == 0) close = true;
        line = next + 2;
    }
    const std::size_t start = end + 4;
    while (buffer_.size() < start + length)
        if (!Fill()) return 0;
    body_.assign(buffer_, start, length);
    // Removes only this reply; bytes received past it stay for the next call.
    buffer_.erase(0, start + length);
    if (close) Close();
    return status;
}
