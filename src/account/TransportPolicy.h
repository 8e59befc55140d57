#pragma once

#include <string>
#include <string_view>

namespace mx {

// Which addresses may carry the account and game services' traffic (device credentials, sign-in and
// access tokens in bodies and headers): HTTPS to any host, plain HTTP only to a loopback host (the
// embedded local backend). Anything else would send those secrets in the clear.
class TransportPolicy {
public:
    TransportPolicy() = delete;

    // True when the address may be used; otherwise false and, when given, the reason (which names
    // the host, never anything after it).
    static bool AllowsCredentials(std::string_view url, std::string* reason = nullptr);

    // "localhost", an IPv4 address in 127.0.0.0/8 written as a dotted quad, "::1" (bracketed or not)
    // or an IPv4-mapped 127.x address. Letter case is ignored.
    static bool IsLoopbackHost(std::string_view host);

    // The host of an "scheme://[userinfo@]host[:port][/...]" address, "" when there is none.
    static std::string HostOf(std::string_view url);
    // The scheme in lower case, "" when the address has none.
    static std::string SchemeOf(std::string_view url);
};

}  // namespace mx
