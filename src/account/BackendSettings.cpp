/*
 * Supplies the service addresses from one process-wide slot that is filled on first use. Current()
 * loads the file into the empty slot, Set() fills it directly and Reset() empties it so that the
 * next Current() loads again. Parsing works on a copy, so a bad file never leaves half-read
 * settings.
 */
#include "src/account/BackendSettings.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"

namespace mx {

// The listed member names are the JSON keys; a new setting has to be added here as well to be read
// from the file.
MX_JSON_RECORD(BackendSettings, accountScheme, accountHost, accountPort, geoLocationBase)

namespace {

std::optional<BackendSettings>& Slot() {
    static std::optional<BackendSettings> settings;
    return settings;
}

BackendSettings Load() {
    BackendSettings settings;
    const std::filesystem::path path =
        std::filesystem::path(engine::Application::streamingAssetsPath()) / "backend_settings.json";
    std::error_code ec;
    // No file is a normal case and gives the defaults without a log line. The error_code form
    // keeps a file system error from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return settings;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!BackendSettings::FromJson(text.str(), settings, error)) {
        engine::Debug::LogError("backend_settings.json ignored, defaults used: " + error);
        return BackendSettings{};
    }
    return settings;
}

}  // namespace

std::string BackendSettings::AccountServiceBase() const {
    return accountScheme + "://" + accountHost + ":" + std::to_string(accountPort);
}

// The reference points into the slot: a later Set() changes what it shows, and Reset() ends its
// life, so do not hold it across either.
const BackendSettings& BackendSettings::Current() {
    auto& slot = Slot();
    if (!slot) slot = Load();
    return *slot;
}

void BackendSettings::Set(const BackendSettings& settings) {
    Slot() = settings;
}

void BackendSettings::Reset() {
    Slot().reset();
}

bool BackendSettings::FromJson(const std::string& text, BackendSettings& out, std::string& error) {
    std::optional<engine::json::Json> json = engine::json::JsonText::Parse(text, &error);
    if (!json || !json->is_object()) {
        if (error.empty()) error = "not a settings object";
        return false;
    }
    // Starting from a copy of `out` lets missing keys keep their values, and a failure below
    // returns before `out` is touched. Port 65535 passes; 0 and 65536 are refused.
    BackendSettings read = out;
    if (!engine::json::JsonText::Read(*json, read, error)) return false;
    if (read.accountPort <= 0 || read.accountPort > 65535) {
        error = "accountPort out of range";
        return false;
    }
    out = read;
    return true;
}

}  // namespace mx
