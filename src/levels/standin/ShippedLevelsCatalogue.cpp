/*
 * Keeps one optional levels catalogue and answers menu queries from it. Each load parses its input
 * into an optional DTO and hands it to Take, which replaces the held catalogue only when there is
 * a value. The queries go through ReadShippedOnce first, so on demand the shipped file is tried at
 * most once, and not at all while a catalogue is already held.
 */
#include "src/levels/standin/ShippedLevelsCatalogue.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"
#include "src/content/PathKeys.h"
#include "src/content/PathType.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/levels/DTOConverter.h"

namespace mx::standin {
namespace {

std::optional<MenuLevelsDTO> ReadContentFile(const std::filesystem::path& path) {
    auto text = engine::storage::Files::ReadAllText(path);
    if (!text) {
        engine::Debug::LogError("Cannot read the content file " + path.string());
        return std::nullopt;
    }
    return MenuLevelsDTO::FromContentJson(*text);
}

std::optional<MenuLevelsDTO> ReadShipped() {
    const auto path = PathKeys::GetJsonFullPath(PathKeys::ContentJsonName(), PathType::streaming);
    if (!path) return std::nullopt;
    if (!engine::storage::Files::FileExists(*path)) {
        engine::Debug::LogWarning("No shipped content file " + *path + "; the level menus stay empty");
        return std::nullopt;
    }
    return ReadContentFile(*path);
}

}  // namespace

bool ShippedLevelsCatalogue::LoadText(std::string_view text, bool content) {
    return Take(content ? MenuLevelsDTO::FromContentJson(text) : MenuLevelsDTO::FromJson(text), true);
}

bool ShippedLevelsCatalogue::LoadContentFile(const std::filesystem::path& path) {
    return Take(ReadContentFile(path), true);
}

bool ShippedLevelsCatalogue::LoadShipped() {
    // Set before the read, so a failed attempt also counts and later queries do not try the file
    // again.
    _shippedTried = true;
    return Take(ReadShipped(), false);
}

bool ShippedLevelsCatalogue::Take(std::optional<MenuLevelsDTO> catalogue, bool announce) {
    if (!catalogue) return false;
    _local = std::move(catalogue);
    // Raised after _local is replaced, so a listener that queries the catalogue gets the new one.
    if (announce) EventManager::Instance().Invoke(LoadedLocalLevelJsonChanged());
    return true;
}

void ShippedLevelsCatalogue::ReadShippedOnce() const {
    if (_local || _shippedTried) return;
    _shippedTried = true;
    _local = ReadShipped();
}

bool ShippedLevelsCatalogue::Initialized() const {
    ReadShippedOnce();
    return _local.has_value();
}

std::shared_ptr<LevelsPlayMode> ShippedLevelsCatalogue::GetLevelsPlayMode(PlayMode playMode) const {
    ReadShippedOnce();
    return _local ? DTOConverter::GetLevelsPlayMode(&*_local, playMode) : nullptr;
}

}  // namespace mx::standin
