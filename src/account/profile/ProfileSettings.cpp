#include "src/account/profile/ProfileSettings.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonText.h"

namespace mx {

namespace {

std::optional<ProfileSettings>& Slot() {
    static std::optional<ProfileSettings> settings;
    return settings;
}

ProfileSettings Load() {
    const std::filesystem::path path =
        std::filesystem::path(engine::Application::streamingAssetsPath()) / "profile_settings.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return ProfileSettings{};
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ProfileSettings settings;
    std::string error;
    if (!ProfileSettings::FromJson(text.str(), settings, error)) {
        engine::Debug::LogError("profile_settings.json ignored, defaults used: " + error);
        return ProfileSettings{};
    }
    return settings;
}

}  // namespace

const ProfileSettings& ProfileSettings::Current() {
    auto& slot = Slot();
    if (!slot) slot = Load();
    return *slot;
}

void ProfileSettings::Set(const ProfileSettings& settings) {
    Slot() = settings;
}

void ProfileSettings::Reset() {
    Slot().reset();
}

bool ProfileSettings::FromJson(const std::string& text, ProfileSettings& out, std::string& error) {
    std::optional<engine::json::Json> json = engine::json::JsonText::Parse(text, &error);
    if (!json || !json->is_object()) {
        if (error.empty()) error = "not a settings object";
        return false;
    }
    ProfileSettings read = out;
    if (const auto it = json->find("deviceHashSeed"); it != json->end()) {
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFFFFFFull) {
            error = "deviceHashSeed must be a whole number from 0 to 4294967295";
            return false;
        }
        read.deviceHashSeed = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    }
    if (const auto it = json->find("authRepeatLimit"); it != json->end()) {
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 100) {
            error = "authRepeatLimit must be a whole number from 0 to 100";
            return false;
        }
        read.authRepeatLimit = static_cast<int>(it->get<std::int64_t>());
    }
    out = read;
    return true;
}

}  // namespace mx
