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
// change is written whole through a temporary file and a rename, then the same text goes to a last
// good copy beside it. Values never reach the log.
//
// A damaged or missing store file is read from its last good copy (and written again from it), so a
// torn write or a bad sector does not lose the device's credential and with it the player's account.
// Only when neither reads does the store start empty: the damaged files are moved aside, an error
// line says what is lost, and CredentialsLost() answers true for the rest of the run.
class SecureStore {
public:
    static constexpr const char* kFileName = "secure_storage.json";
    static constexpr const char* kLastGoodName = "secure_storage.json.last-good";

    using Values = std::map<std::string, std::string, std::less<>>;

    explicit SecureStore(std::filesystem::path folder);

    std::optional<std::string> Get(std::string_view key);
    // False (logged) when the file could not be written; the value is kept in memory either way.
    bool Set(std::string_view key, std::string_view value);
    bool Has(std::string_view key);
    bool Delete(std::string_view key);

    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& lastGoodFile() const { return lastGood_; }
    // The store was there but neither it nor its last good copy could be read when it opened.
    bool CredentialsLost() const { return lost_; }

    // The values of a store file's text: a JSON object of text values (other values are skipped).
    // Nothing when the text is not such an object. Never throws; callable on any bytes.
    static std::optional<Values> Parse(std::string_view text);

private:
    // The file's values; nothing when it is missing (`existed` false) or damaged.
    std::optional<Values> ReadFile(const std::filesystem::path& path, bool& existed);
    void Load();
    void MoveAside(const std::filesystem::path& path);
    bool Persist();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path lastGood_;
    std::mutex mutex_;
    Values values_;
    bool lost_ = false;
};

}  // namespace engine::storage
