#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/Files.h"
#include "engine/storage/SafePath.h"
#include "src/frame/Helper.h"

namespace mx {

namespace fs = std::filesystem;
using engine::storage::Files;
using engine::storage::SafePath;

namespace {

// persistent / folder / fileName + ".json", each part a plain name (the safe join logs refusals).
std::optional<fs::path> JsonPath(std::string_view folder, std::string_view fileName) {
    const fs::path base(engine::Application::persistentDataPath());
    const auto dir = SafePath::Join(base, folder);
    if (!dir) return std::nullopt;
    return SafePath::JoinName(*dir, std::string(fileName) + ".json");
}

}  // namespace

std::optional<std::string> Helper::WriteJson(std::string_view folder, std::string_view fileName, std::string_view text,
                                             bool uniqueName) {
    auto path = JsonPath(folder, fileName);
    if (!path) {
        engine::Debug::LogError("Helper.WriteJson: refused to write outside the persistent data folder");
        return std::nullopt;
    }
    engine::Debug::Log(engine::Application::persistentDataPath());
    if (!Files::CreateDirectory(path->parent_path())) return std::nullopt;
    std::string target = path->string();
    if (uniqueName) target = MakeUnique(target);
    if (!Files::WriteAllText(target, text)) return std::nullopt;
    return target;
}

std::string Helper::MakeUnique(const std::string& path) {
    const fs::path given(path);
    if (!Files::FileExists(given)) return path;
    const fs::path dir = given.parent_path();
    const std::string stem = given.stem().string();
    const std::string ext = given.extension().string();
    for (int n = 1;; ++n) {
        fs::path candidate = dir / (stem + "_" + std::to_string(n) + ext);
        if (!Files::FileExists(candidate)) return candidate.string();
    }
}

std::vector<std::string> Helper::GetAllInFolder(std::string_view folder) {
    const auto dir = SafePath::Join(fs::path(engine::Application::persistentDataPath()), folder);
    if (!dir) return {};
    std::vector<std::string> names;
    for (const auto& file : Files::ListFiles(*dir)) names.push_back(file.string());
    return names;
}

}  // namespace mx
