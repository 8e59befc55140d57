#include "src/presentation/sound/SoudsDB.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/SafePath.h"

namespace mx {

namespace {

std::vector<VehicleSoundItem> ReadList(const nlohmann::json& list, const std::filesystem::path& base) {
    std::vector<VehicleSoundItem> items;
    if (!list.is_array()) return items;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) continue;
        const std::optional<SoundType> type = SoundTypeFromName(entry.value("soundType", std::string()));
        if (!type) {
            engine::Debug::LogWarning("Engine sounds: unknown sound kind " + entry.value("soundType", std::string()));
            continue;
        }
        VehicleSoundItem item;
        item._soundType = *type;
        for (const nlohmann::json& clip : entry.value("clips", nlohmann::json::array())) {
            if (!clip.is_string()) continue;
            const auto path = engine::storage::SafePath::Join(base, clip.get<std::string>());
            if (!path) continue;
            if (auto loaded = engine::AudioClip::LoadWav(path->string())) item._clip.push_back(std::move(loaded));
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::optional<SoudsDB> SoudsDB::FromJson(const std::string& text, const std::string& baseDir, std::string* error) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a sound table";
        return std::nullopt;
    }
    SoudsDB db;
    db.Vehicle2Stroke = ReadList(j.value("Vehicle2Stroke", nlohmann::json::array()), baseDir);
    db.Vehicle4Stroke = ReadList(j.value("Vehicle4Stroke", nlohmann::json::array()), baseDir);
    return db;
}

std::shared_ptr<const SoudsDB> SoudsDB::Shipped() {
    static std::mutex lock;
    static std::string loadedFrom;
    static std::shared_ptr<const SoudsDB> shipped;
    std::lock_guard<std::mutex> guard(lock);
    const std::filesystem::path path = std::filesystem::path(engine::Application::streamingAssetsPath()) / ShippedPath;
    if (shipped && loadedFrom == path.string()) return shipped;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error = "missing";
    std::optional<SoudsDB> db;
    if (in) db = FromJson(text.str(), path.parent_path().string(), &error);
    if (!db) engine::Debug::LogError("Engine sounds: no sound table at " + path.string() + " (" + error + ")");
    shipped = std::make_shared<const SoudsDB>(db ? std::move(*db) : SoudsDB{});
    loadedFrom = path.string();
    return shipped;
}

}  // namespace mx
