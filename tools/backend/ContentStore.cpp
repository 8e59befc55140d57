/*
 * Scans a folder into a snapshot holding the root, sorted entries and a ready manifest text, and
 * reads files below that root. Scan builds the snapshot aside and swaps the shared pointer under
 * the mutex; readers copy the pointer and go on without the lock, so a rescan leaves their
 * snapshot intact. Read goes to the disk rather than the entry list, so it can find a file added
 * since the last scan.
 */
#include "tools/backend/ContentStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/backend/Crypto.h"
#include "tools/backend/SafePath.h"

namespace backend {

// Hashes text such as "a/b.bin:3:120", not the file's bytes, so Scan needs no reads.
std::string ContentStore::FileHash(const std::string& relative_name, const std::string& version, std::uintmax_t size) {
    return Crypto::Md5Hex(relative_name + ":" + version + ":" + std::to_string(size));
}

std::size_t ContentStore::Scan(const std::filesystem::path& folder, const std::string& version) {
    auto next = std::make_shared<Snapshot>();
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) {
        next->root = std::filesystem::canonical(folder, ec);
        // With no usable root the snapshot is still published, with no entries, and Read answers
        // nullopt.
        if (ec) next->root.clear();
    }
    if (!next->root.empty()) {
        auto it = std::filesystem::recursive_directory_iterator(
            next->root, std::filesystem::directory_options::skip_permission_denied, ec);
        // An error on one entry skips just that entry, because increment resets ec; an error from
        // increment itself ends the walk with what was found so far.
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
            const std::string name = std::filesystem::relative(it->path(), next->root, ec).generic_string();
            if (ec || name.empty() || name == "manifest.json") continue;
            if (name.size() >= 5 && name.compare(name.size() - 5, 5, ".meta") == 0) continue;
            if (!SafePath::IsClean(name)) continue;
            const auto size = it->file_size(ec);
            if (ec) continue;
            next->entries.push_back({name, size, FileHash(name, version, size)});
        }
    }
    // Directory order is unspecified; sorting keeps the manifest text stable for an unchanged
    // tree.
    std::sort(next->entries.begin(), next->entries.end(),
              [](const Entry& a, const Entry& b) { return a.filename < b.filename; });

    nlohmann::ordered_json manifest;
    manifest["version"] = version;
    manifest["entries"] = nlohmann::ordered_json::array();
    for (const auto& e : next->entries)
        manifest["entries"].push_back({{"filename", e.filename}, {"size", e.size}, {"hash", e.hash}});
    // By default dump throws on a name that isn't valid UTF-8; replace substitutes the bad bytes.
    next->manifest = manifest.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::lock_guard lock(mutex_);
    snapshot_ = next;
    return next->entries.size();
}

std::shared_ptr<const ContentStore::Snapshot> ContentStore::snapshot() const {
    std::lock_guard lock(mutex_);
    return snapshot_;
}

std::string ContentStore::ManifestJson() const {
    auto s = snapshot();
    return s->manifest.empty() ? std::string(R"({"version":"","entries":[]})") : s->manifest;
}

std::vector<ContentStore::Entry> ContentStore::Entries() const {
    return snapshot()->entries;
}

std::optional<std::string> ContentStore::Read(std::string_view relative) const {
    auto s = snapshot();
    if (s->root.empty()) return std::nullopt;
    const auto file = SafePath::Join(s->root, relative);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail flag on buffer, not on in, so it yields an empty string rather
    // than nullopt.
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

}  // namespace backend
