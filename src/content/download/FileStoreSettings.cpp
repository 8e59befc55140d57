#include "src/content/download/FileStoreSettings.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/Files.h"
#include "engine/storage/SafePath.h"

namespace mx {
namespace {

std::optional<FileStoreSettings>& Slot() {
    static std::optional<FileStoreSettings> current;
    return current;
}

FileStoreSettings Read() {
    FileStoreSettings settings;
    const auto path = engine::storage::SafePath::JoinName(engine::Application::streamingAssetsPath(),
                                                          FileStoreSettings::SettingsFile);
    if (path && engine::storage::Files::FileExists(*path)) {
        if (const auto text = engine::storage::Files::ReadAllText(*path)) {
            std::string error;
            if (!FileStoreSettings::FromJson(*text, settings, error)) {
                engine::Debug::LogError("File store settings ignored: " + error);
                settings = FileStoreSettings();
            }
        }
    }
    if (const char* token = std::getenv(FileStoreSettings::TokenVariable); token != nullptr && *token != '\0') {
        settings.accessToken = token;
    }
    return settings;
}

}  // namespace

bool FileStoreSettings::IsWellFormedToken(const std::string& token) {
    if (token.empty()) return false;
    for (const unsigned char c : token) {
        if (!std::isalnum(c)) return false;
    }
    return true;
}

const FileStoreSettings& FileStoreSettings::Current() {
    auto& slot = Slot();
    if (!slot) slot = Read();
    return *slot;
}

void FileStoreSettings::Set(const FileStoreSettings& settings) {
    Slot() = settings;
}

void FileStoreSettings::Reset() {
    Slot().reset();
}

bool FileStoreSettings::FromJson(const std::string& text, FileStoreSettings& out, std::string& error) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    FileStoreSettings read = out;
    if (const auto it = json.find("baseUrl"); it != json.end()) {
        if (!it->is_string()) {
            error = "baseUrl is not a text";
            return false;
        }
        read.baseUrl = it->get<std::string>();
        while (!read.baseUrl.empty() && read.baseUrl.back() == '/') read.baseUrl.pop_back();
    }
    if (const auto it = json.find("accessToken"); it != json.end()) {
        if (!it->is_string()) {
            error = "accessToken is not a text";
            return false;
        }
        read.accessToken = it->get<std::string>();
    }
    out = read;
    return true;
}

}  // namespace mx
