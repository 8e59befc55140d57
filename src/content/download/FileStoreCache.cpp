#include "src/content/download/FileStoreCache.h"

#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace mx {

FileStoreCache::FileStoreCache(std::filesystem::path indexFile) : indexFile_(std::move(indexFile)) {
    Load();
}

std::optional<std::string> FileStoreCache::HashOf(const std::filesystem::path& localFile) const {
    const auto it = records_.find(localFile.generic_string());
    if (it == records_.end() || it->second.hash.empty()) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(localFile, ec);
    if (ec || size != it->second.size) return std::nullopt;
    return it->second.hash;
}

void FileStoreCache::Set(const std::filesystem::path& localFile, const std::string& hash, std::uintmax_t size) {
    records_[localFile.generic_string()] = Record{hash, size};
    Save();
}

void FileStoreCache::Forget(const std::filesystem::path& localFile) {
    if (records_.erase(localFile.generic_string()) > 0) Save();
}

void FileStoreCache::Load() {
    records_.clear();
    if (!engine::storage::Files::FileExists(indexFile_)) return;
    const auto text = engine::storage::Files::ReadAllText(indexFile_);
    if (!text) return;
    std::optional<Records> records = ParseIndex(*text);
    if (!records) {
        // A damaged index only costs full downloads; start a fresh one.
        engine::Debug::LogWarning("File store cache index unreadable, starting a new one");
        return;
    }
    records_ = std::move(*records);
}

std::optional<FileStoreCache::Records> FileStoreCache::ParseIndex(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Records records;
    for (const auto& [file, entry] : json.items()) {
        if (!entry.is_object()) continue;
        const auto hash = entry.find("hash");
        const auto size = entry.find("size");
        if (hash == entry.end() || !hash->is_string() || size == entry.end() || !size->is_number_unsigned()) continue;
        records[file] = Record{hash->get<std::string>(), size->get<std::uintmax_t>()};
    }
    return records;
}

void FileStoreCache::Save() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [file, record] : records_) json[file] = {{"hash", record.hash}, {"size", record.size}};
    engine::storage::Files::WriteAllText(indexFile_, json.dump());
}

}  // namespace mx
