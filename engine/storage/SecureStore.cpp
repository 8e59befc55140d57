/*
 * Holds string pairs in memory and mirrors them to a main JSON file and a second copy. The
 * constructor loads from the main file, or failing that from the copy, and repairs the other side
 * on the way. Later reads are answered from the map alone, while a change updates the map and then
 * writes the whole of it out again. The public map operations take the mutex; the private helpers
 * take no lock and rely on their caller holding it.
 */
#include "engine/storage/SecureStore.h"

#include <sys/stat.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace engine::storage {
namespace fs = std::filesystem;

namespace {

// Keys come out in sorted order, so equal maps give equal text, which Load() relies on when it
// compares the copy. The replace handler swaps invalid UTF-8 for a replacement character, where
// the default handler would throw.
std::string Dump(const SecureStore::Values& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) doc[key] = value;
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A file others may read holds credentials: restrict it to its owner.
void Tighten(const fs::path& path) {
    struct stat info {};
    // The mask 077 covers all group and other bits: mode 0644 leaves 044 and is tightened, mode
    // 0600 leaves 0 and returns.
    if (::stat(path.c_str(), &info) != 0 || (info.st_mode & 077) == 0) return;
    if (::chmod(path.c_str(), 0600) == 0) {
        Debug::LogWarning("Secure storage file \"" + path.string() +
                          "\" was readable by others; restricted to its owner");
    } else {
        Debug::LogError("Secure storage file \"" + path.string() + "\" is readable by others and cannot be restricted");
    }
}

}  // namespace

// The two file paths are built from folder_, which works because folder_ is declared, and so
// initialized, before them.
SecureStore::SecureStore(fs::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName), lastGood_(folder_ / kLastGoodName) {
    std::lock_guard lock(mutex_);
    Load();
}

std::optional<SecureStore::Values> SecureStore::Parse(std::string_view text) {
    // The parser's message may quote the content, so it is never logged.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, a syntax error gives a discarded value, which is no object either, so
    // this one test covers both cases.
    if (!doc.is_object()) return std::nullopt;
    Values values;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // {"a":"x","b":1} yields just "a". A skipped entry is also gone from the main file after
        // the next Persist(), which writes only what the map holds.
        if (it.value().is_string()) values[it.key()] = it.value().get<std::string>();
    }
    return values;
}

// An empty result with `existed` true means the file is there but unreadable or not a JSON object.
// Load() needs that difference to tell damage from a new install.
std::optional<SecureStore::Values> SecureStore::ReadFile(const fs::path& path, bool& existed) {
    existed = Files::FileExists(path);
    if (!existed) return std::nullopt;
    Tighten(path);
    const std::optional<std::string> text = Files::ReadAllText(path);
    if (!text) return std::nullopt;
    return Parse(*text);
}

void SecureStore::MoveAside(const fs::path& path) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    fs::path aside = path;
    // += extends the file name itself, where /= would add a folder level. The millisecond stamp
    // keeps damaged files from different times apart.
    aside += ".corrupt-" + std::to_string(ms.count());
    if (!Files::Move(path, aside))
        Debug::LogError("Secure storage file \"" + path.string() + "\" cannot be moved aside");
}

void SecureStore::Load() {
    bool mainExisted = false;
    bool copyExisted = false;
    std::optional<Values> main = ReadFile(file_, mainExisted);
    if (main) {
        values_ = std::move(*main);
        // Keeps the copy in step (a store written before copies were kept, a damaged copy).
        const std::string text = Dump(values_);
        // An unreadable copy gives an empty optional, which never equals the text, so it is
        // rewritten. A matching copy is left alone, which spares a write at each start.
        const bool current = Files::FileExists(lastGood_) && Files::ReadAllText(lastGood_) == text;
        if (!current) Files::WriteAllText(lastGood_, text, 0600);
        return;
    }
    // Must happen before the restore below writes to the same path, or the damaged bytes would be
    // overwritten.
    if (mainExisted) MoveAside(file_);
    std::optional<Values> copy = ReadFile(lastGood_, copyExisted);
    if (copy) {
        values_ = std::move(*copy);
        Debug::LogWarning("Secure storage file \"" + file_.string() + "\" was " +
                          (mainExisted ? "unreadable" : "missing") + "; restored from its last good copy");
        Files::WriteAllText(file_, Dump(values_), 0600);
        return;
    }
    if (copyExisted) MoveAside(lastGood_);
    if (!mainExisted && !copyExisted) return;  // a new install
    // Reached when at least one file existed and neither gave values. Nothing clears the flag
    // again while this object lives.
    lost_ = true;
    Debug::LogError("Secure storage file \"" + file_.string() +
                    "\" and its last good copy were unreadable; moved aside and started empty. The device's "
                    "credentials are lost: the next sign-in cannot reach this device's player");
}

bool SecureStore::Persist() {
    const std::string text = Dump(values_);
    // The main file goes first: if this write fails, the copy still holds the previous state. A
    // failure of the copy alone is only a warning, because the change itself is already stored.
    if (!Files::WriteAllText(file_, text, 0600)) return false;
    // Only a store that was written in full becomes the last good copy.
    if (!Files::WriteAllText(lastGood_, text, 0600)) {
        Debug::LogWarning("Secure storage: the last good copy \"" + lastGood_.string() + "\" was not updated");
    }
    return true;
}

std::optional<std::string> SecureStore::Get(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SecureStore::Set(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    // The map changes before the write and is not rolled back on failure. Since Persist() writes
    // the whole map, the next successful change brings this value to disk as well.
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
    // Deleting an absent key counts as success and writes nothing.
    if (it == values_.end()) return true;
    values_.erase(it);
    return Persist();
}

}  // namespace engine::storage
