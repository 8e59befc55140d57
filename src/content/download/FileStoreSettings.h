#pragma once

#include <string>

namespace mx {

// Where the cloud file store is and how the client signs in to it. The access token of the content
// account is a setting, not part of the code: it is read from
//   <streaming assets>/file_store_settings.json   {"baseUrl":"https://files.example.com/files",
//                                                  "accessToken":"<64 letters and digits>"}
// and the environment variable MX_FILE_STORE_TOKEN replaces the file's token when it is set, so a
// build can be given its token without shipping it. Missing keys keep the defaults below (the local
// backend embedded on loopback, no token). The token is never written to the log. Main thread only.
struct FileStoreSettings {
    // Scheme, host, port and folder of the file store; a store path is appended ("/json/x.json").
    std::string baseUrl = "http://127.0.0.1:3011/files";
    std::string accessToken;

    static constexpr const char* SettingsFile = "file_store_settings.json";
    static constexpr const char* TokenVariable = "MX_FILE_STORE_TOKEN";

    // A token is sent only when it is letters and digits (anything else could break the header).
    static bool IsWellFormedToken(const std::string& token);

    static const FileStoreSettings& Current();
    static void Set(const FileStoreSettings& settings);
    // Back to "read the file on next use".
    static void Reset();
    // False (with the reason, which never quotes the token) for text that is not a settings object.
    static bool FromJson(const std::string& text, FileStoreSettings& out, std::string& error);
};

}  // namespace mx
