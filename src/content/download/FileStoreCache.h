#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mx {

// The file-store client's own record of what it has put on disk: per local file, the content hash
// the file store gave for it and its size. A hash is only offered for a file that is still there with
// that size, so a file changed or removed behind the client's back is simply fetched whole again.
// The index lives in one JSON file, rewritten atomically on each change. Main thread only.
class FileStoreCache {
public:
    explicit FileStoreCache(std::filesystem::path indexFile);

    // The recorded hash of the local file, when the file is present with the recorded size.
    std::optional<std::string> HashOf(const std::filesystem::path& localFile) const;
    void Set(const std::filesystem::path& localFile, const std::string& hash, std::uintmax_t size);
    void Forget(const std::filesystem::path& localFile);

    const std::filesystem::path& IndexFile() const { return indexFile_; }

    struct Record {
        std::string hash;
        std::uintmax_t size = 0;
    };
    using Records = std::map<std::string, Record>;
    // The records of an index file's text: entries that are not {"hash": text, "size": unsigned} are
    // skipped. Nothing when the text is not a JSON object. Never throws; callable on any bytes.
    static std::optional<Records> ParseIndex(std::string_view text);

private:
    void Load();
    void Save() const;

    std::filesystem::path indexFile_;
    Records records_;
};

}  // namespace mx
