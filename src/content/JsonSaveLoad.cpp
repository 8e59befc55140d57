/*
 * Supplies the path checks, whole-file reads and writes, and logging on which the header's
 * templates are built. The public methods turn away empty paths; WriteText and ReadText make no
 * such check and rely on their callers for it.
 */
#include "src/content/JsonSaveLoad.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/storage/Files.h"

namespace mx {

// Looks in the preference store, not on disk; ExistsFile is the counterpart for files.
bool JsonSaveLoad::Exists(std::string_view path) {
    if (path.empty()) return false;
    return PrefsHelper::HasKey(path);
}

bool JsonSaveLoad::ExistsFile(std::string_view path) {
    if (path.empty()) return false;
    return engine::storage::Files::FileExists(std::filesystem::path(std::string(path)));
}

std::optional<std::string> JsonSaveLoad::LoadAndroidStreamingFile(std::string_view path) {
    // Testing for the file first lets a missing shipped copy be answered without attempting a
    // read.
    if (path.empty() || !ExistsFile(path)) return std::nullopt;
    return ReadText(path);
}

std::optional<std::vector<std::uint8_t>> JsonSaveLoad::LoadFile(std::string_view path) {
    if (path.empty()) return std::nullopt;
    return engine::storage::Files::ReadAllBytes(std::filesystem::path(std::string(path)));
}

bool JsonSaveLoad::CheckFileOpenToRead(std::string_view path) {
    if (path.empty()) return false;
    // Opened only to see whether it can be: the stream closes on return and the content is read
    // separately, which is why LoadJsonFileWhithCheck still tests the text it gets.
    std::ifstream file(std::filesystem::path(std::string(path)), std::ios::binary);
    if (!file.is_open()) {
        engine::Debug::LogError("Cannot open " + std::string(path) + " for reading: " + std::strerror(errno));
        return false;
    }
    return true;
}

bool JsonSaveLoad::WriteText(std::string_view path, std::string_view text) {
    return engine::storage::Files::WriteAllText(std::filesystem::path(std::string(path)), text);
}

std::optional<std::string> JsonSaveLoad::ReadText(std::string_view path) {
    return engine::storage::Files::ReadAllText(std::filesystem::path(std::string(path)));
}

void JsonSaveLoad::ReportNotFound(const std::string& message, std::string* notFound) {
    engine::Debug::LogError(message);
    if (notFound != nullptr) *notFound = message;
}

void JsonSaveLoad::DebugLine(std::string_view step, std::string_view path) {
    if (IsDebug) engine::Debug::Log("JsonSaveLoad." + std::string(step) + ": " + std::string(path));
}

}  // namespace mx
