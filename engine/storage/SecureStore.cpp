#include "engine/storage/SecureStore.h"

#include <sys/stat.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace engine::storage {
namespace fs = std::filesystem;

SecureStore::SecureStore(fs::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {
    std::lock_guard lock(mutex_);
    Load();
}

void SecureStore::Load() {
    if (!Files::FileExists(file_)) return;
    struct stat info {};
    if (::stat(file_.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        if (::chmod(file_.c_str(), 0600) == 0) {
            Debug::LogWarning("Secure storage file \"" + file_.string() +
                              "\" was readable by others; restricted to its owner");
        } else {
            Debug::LogError("Secure storage file \"" + file_.string() +
                            "\" is readable by others and cannot be restricted");
        }
    }
    auto text = Files::ReadAllText(file_);
    if (!text) return;
    bool valid = false;
    try {
        nlohmann::json doc = nlohmann::json::parse(*text);
        if (doc.is_object()) {
            valid = true;
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                if (it.value().is_string()) values_[it.key()] = it.value().get<std::string>();
            }
        }
    } catch (const std::exception&) {
        // The parser's message may quote the content, so it is not logged.
        valid = false;
    }
    if (valid) return;
    values_.clear();
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    fs::path aside = file_;
    aside += ".corrupt-" + std::to_string(ms.count());
    if (Files::Move(file_, aside)) {
        Debug::LogError("Secure storage file \"" + file_.string() + "\" was unreadable; moved aside and started empty");
    }
}

bool SecureStore::Persist() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return Files::WriteAllText(file_, text, 0600);
}

std::optional<std::string> SecureStore::Get(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SecureStore::Set(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    values_[std::string(key)] = std::string(value);
    return Persist();
}

bool SecureStore::Has(std::string_view key) {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

bool SecureStore::Delete(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return true;
    values_.erase(it);
    return Persist();
}

}  // namespace engine::storage
