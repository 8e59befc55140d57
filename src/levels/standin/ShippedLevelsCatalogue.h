#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "src/levels/ILevelsCatalogueSource.h"
#include "src/levels/MenuLevelsDTO.h"

namespace mx::standin {

// Stands for the levels catalogue holder until it exists: a local catalogue read from a text or a
// content file it is given, else, on first demand, from the shipped content file
// (json/mx_content.json under the shipped-data folder). Each load it is given raises
// LoadedLocalLevelJsonChanged, as the holder does after a local read; a failed load keeps what it had.
class ShippedLevelsCatalogue final : public ILevelsCatalogueSource {
public:
    // A catalogue text (the "MenuLevelsDTO" value, or a whole content file when content is true).
    bool LoadText(std::string_view text, bool content = false);
    // A content file on disk.
    bool LoadContentFile(const std::filesystem::path& path);
    // The shipped content file; no change event (it is read on first demand).
    bool LoadShipped();

    bool Initialized() const override;
    std::shared_ptr<LevelsPlayMode> GetLevelsPlayMode(PlayMode playMode) const override;
    // The local catalogue, none before a read.
    const std::optional<MenuLevelsDTO>& Local() const { return _local; }

private:
    bool Take(std::optional<MenuLevelsDTO> catalogue, bool announce);
    void ReadShippedOnce() const;

    mutable std::optional<MenuLevelsDTO> _local;
    mutable bool _shippedTried = false;
};

}  // namespace mx::standin
