#pragma once

#include <string>

namespace mx {

// Where the backend client finds its services. The account service is scheme, host and port; its
// default is the local backend embedded on loopback. The game service's address is not here: the
// account service's service list names it at run time. The geolocation service is public and carries
// no secret; its default is the local backend's stand-in.
//
// Read once from <streaming assets>/backend_settings.json when that file exists, e.g.
//   {"accountScheme":"https","accountHost":"accounts.example.com","accountPort":443,
//    "geoLocationBase":"http://ip-api.example.com"}
// (missing keys keep their defaults), else the defaults below. Main thread only.
struct BackendSettings {
    std::string accountScheme = "http";
    std::string accountHost = "127.0.0.1";
    int accountPort = 3011;
    // Scheme, host and port of the IP-geolocation service; its path "/json" is appended.
    std::string geoLocationBase = "http://127.0.0.1:3011";

    // "scheme://host:port", no trailing slash.
    std::string AccountServiceBase() const;

    static const BackendSettings& Current();
    static void Set(const BackendSettings& settings);
    // Back to "read the file on next use".
    static void Reset();
    // False (with the reason) for text that is not a settings object; `out` keeps what it had then.
    static bool FromJson(const std::string& text, BackendSettings& out, std::string& error);
};

}  // namespace mx
