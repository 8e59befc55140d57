#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

// Sign-in tokens and device credentials, kept apart from the preference store in one file that
// only the user may read or write (mode 0600; a looser file is tightened when opened). Every
// change is written whole through a temporary file and a rename. Values never reach the log; a
// damaged file is moved aside with a logged error that names no value.
class SecureStore {
public:
    static constexpr const char* kFileName = "secure_storage.json";

    explicit SecureStore(std::filesystem::path folder);

    std::optional<std::string> Get(std::string_view key);
    // False (logged) when the file could not be written; the value is kept in memory either way.
    bool Set(std::string_view key, std::string_view value);
    bool Has(std::string_view key);
    bool Delete(std::string_view key);

    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    bool Persist();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine::storage
