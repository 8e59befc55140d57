/*
 * Paths are made in two steps: a builder glues folder, name and extension into a store path, and
 * GetFullPath places that under a root folder. Names are not checked in the first step, so a store
 * path must pass through GetFullPath before it is used as a file path.
 */
#include "src/content/PathKeys.h"

#include "engine/core/Application.h"
#include "engine/storage/SafePath.h"
#include "src/content/DebugConfigs.h"

namespace mx {

// The switch is read on each call; without debug configs the normal name is used.
std::string PathKeys::ContentJsonName() {
    const DebugConfigs* configs = DebugConfigs::Instance();
    return configs != nullptr && configs->IsContentDebug() ? "mx_content_debug_2" : "mx_content";
}

// "mx_texts" gives "/json/mx_texts.json".
std::string PathKeys::GetJsonResourcePath(std::string_view fileName) {
    return "/json/" + std::string(fileName) + JsonExt;
}

// No extension is added, so the name must already carry one if the file has it.
std::string PathKeys::GetBundlesResourcePath(std::string_view fileName) {
    return "/assetbundles/android/levels/" + std::string(fileName);
}

std::string PathKeys::GetSponsorsResourcePath(std::string_view fileName) {
    return "/sponsors/" + std::string(fileName) + PngExt;
}

std::string PathKeys::GetBestReplayResourcePath(std::string_view fileName) {
    return "/BestReplay/" + std::string(fileName) + JsonExt;
}

std::string PathKeys::GetBrandsResourcePath(std::string_view fileName) {
    return "/Brands/" + std::string(fileName);
}

// Every type other than streaming maps to the persistent data folder.
std::string PathKeys::RootFolder(PathType pathType) {
    return pathType == PathType::streaming ? engine::Application::streamingAssetsPath()
                                           : engine::Application::persistentDataPath();
}

std::optional<std::string> PathKeys::GetFullPath(std::string_view filePath, PathType pathType) {
    std::string_view relative = filePath;
    // Join refuses absolute paths, so one leading slash is dropped: "/json/a.json" is joined as
    // "json/a.json".
    if (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    auto joined = engine::storage::SafePath::Join(RootFolder(pathType), relative);
    if (!joined) return std::nullopt;
    return joined->string();
}

std::optional<std::string> PathKeys::GetJsonFullPath(std::string_view fileName, PathType pathType) {
    return GetFullPath(GetJsonResourcePath(fileName), pathType);
}

std::optional<std::string> PathKeys::GetBundlesFullPath(std::string_view fileName, PathType pathType) {
    return GetFullPath(GetBundlesResourcePath(fileName), pathType);
}

std::optional<std::string> PathKeys::GetSponsorsFullPath(std::string_view fileName, PathType pathType) {
    return GetFullPath(GetSponsorsResourcePath(fileName), pathType);
}

std::optional<std::string> PathKeys::GetBestReplayFullPath(std::string_view fileName, PathType pathType) {
    return GetFullPath(GetBestReplayResourcePath(fileName), pathType);
}

}  // namespace mx
