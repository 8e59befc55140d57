/*
 * Decides from the text of a URL whether credentials may be sent to it. AllowsCredentials gets the
 * scheme and host from SchemeOf and HostOf, which return an empty string for what they cannot
 * split, and refuses when either is empty. Only plain HTTP then depends on IsLoopbackHost. No name
 * is resolved and no state is kept between calls.
 */
#include "src/account/TransportPolicy.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace mx {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string TransportPolicy::SchemeOf(std::string_view url) {
    const auto sep = url.find("://");
    if (sep == std::string_view::npos || sep == 0) return {};
    const std::string_view scheme = url.substr(0, sep);
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    return Lower(scheme);
}

std::string TransportPolicy::HostOf(std::string_view url) {
    const auto sep = url.find("://");
    if (sep == std::string_view::npos) return {};
    std::string_view authority = url.substr(sep + 3);
    // Cut before looking for '@', so that one in a path, as in host/x@localhost, cannot change the
    // host.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const auto at = authority.rfind('@');
    // User information ends at the last '@': localhost@example yields example.
    if (at != std::string_view::npos) authority = authority.substr(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        // An IPv6 literal contains colons, so it ends at its bracket: [::1]:8080 yields [::1],
        // where the colon cut below would leave only "[".
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return {};
        return std::string(authority.substr(0, close + 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

bool TransportPolicy::IsLoopbackHost(std::string_view hostText) {
    std::string host = Lower(hostText);
    if (host == "localhost") return true;
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

bool TransportPolicy::AllowsCredentials(std::string_view url, std::string* reason) {
    const std::string scheme = SchemeOf(url);
    const std::string host = HostOf(url);
    auto refuse = [&](std::string why) {
        // Written only on refusal; after a success the caller's string keeps its former content.
        if (reason != nullptr) *reason = std::move(why);
        return false;
    };
    // URL parsers disagree on back slashes, spaces and control characters; such an address is refused
    // rather than guessed at, so the host checked here is the host connected to.
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '\\')
            return refuse("the address holds a space, a control character or a back slash");
    }
    if (scheme.empty() || host.empty()) return refuse("not an absolute http(s) address");
    if (scheme == "https") return true;
    if (scheme != "http") return refuse("scheme '" + scheme + "' is not allowed");
    if (!IsLoopbackHost(host))
        return refuse("plain HTTP to '" + host + "' refused: only loopback hosts may be reached without HTTPS");
    return true;
}

}  // namespace mx
