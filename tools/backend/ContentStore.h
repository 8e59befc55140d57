#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// The content folder behind the file store and the CDN, and the CDN manifest computed from it.
// A manifest entry's hash is the client's file hash: MD5 of "<relative name>:<version>:<length>"
// over the text's bytes, lower-case hex; the file's contents do not enter it.
class ContentStore {
public:
    struct Entry {
        std::string filename;  // relative name with "/" separators, no leading "/"
        std::uintmax_t size = 0;
        std::string hash;
    };

    // Scans `folder` (may be missing: no files). Answers the number of files listed.
    std::size_t Scan(const std::filesystem::path& folder, const std::string& version);
    std::string ManifestJson() const;
    std::vector<Entry> Entries() const;
    // Contents of a file named by a request path, resolved with the safe join; none when refused or absent.
    std::optional<std::string> Read(std::string_view relative) const;

    static std::string FileHash(const std::string& relative_name, const std::string& version, std::uintmax_t size);

private:
    struct Snapshot {
        std::filesystem::path root;  // canonical; empty when the folder does not exist
        std::vector<Entry> entries;
        std::string manifest;
    };
    std::shared_ptr<const Snapshot> snapshot() const;

    mutable std::mutex mutex_;
    std::shared_ptr<const Snapshot> snapshot_ = std::make_shared<Snapshot>();
};

}  // namespace backend
