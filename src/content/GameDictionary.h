#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/Sprite.h"
#include "src/content/GameDictionaryAsset.h"
#include "src/content/LeagueInfo.h"
#include "src/content/LevelContent.h"
#include "src/content/LocalizationFlags.h"
#include "src/content/NewsLocalizationButtonSprite.h"

namespace mx::Data {

// The game dictionary: authored with the game, not downloaded. Maps track backgrounds to music,
// ambience and icons, languages to flags and to the news button's image, and leagues to their art and
// rewards. The first LevelContent and the first LocalizationFlags are every lookup's fallback.
class GameDictionary {
public:
    // Resource path of the shipped dictionary among the built-in resources.
    static constexpr const char* ShippedAssetPath = "Data/GameDictionary";

    using SpriteResolver = std::function<std::shared_ptr<engine::Sprite>(const std::string& path)>;

    std::vector<NewsLocalizationButtonSprite> LocalizationSprites;
    std::vector<LeagueInfo> RankInfo;
    std::vector<LevelContent> LevelsContent;
    std::vector<LocalizationFlags> Flags;

    // The first entry whose Backgrounds hold exactly that name; the first entry for an empty name or
    // when none does; null only when the dictionary has no entries.
    const LevelContent* GetLevelContentByBackgroundName(std::string_view backgroundName) const;

    // The icon of the first entry whose CountryName contains the text (case-sensitive); the first
    // entry's icon for an empty text or when none does; null only when there are no entries.
    std::shared_ptr<engine::Sprite> GetLocalizationFlagByCountryName(std::string_view text) const;

    // The first league record of the rank, or null.
    const LeagueInfo* GetLeagueInfo(Rank rank) const;

    // Builds the dictionary from its stored form; images go through the resolver (default: the
    // built-in resources). An image that cannot be found is logged and left empty.
    static GameDictionary FromAsset(const GameDictionaryAsset& asset, const SpriteResolver& resolver = {});
    // Nothing (logged) when the text does not decode.
    static std::optional<GameDictionary> FromJson(std::string_view json, const SpriteResolver& resolver = {});
    // The dictionary shipped with the game, at a resource path; nothing (logged) when it is missing.
    static std::optional<GameDictionary> LoadShipped(std::string_view resourcePath = ShippedAssetPath);
};

}  // namespace mx::Data
