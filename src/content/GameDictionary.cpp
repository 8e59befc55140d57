/*
 * Builds the game dictionary from its stored form and answers lookups in it. LoadShipped reads the
 * text resource, FromJson decodes it, and FromAsset copies each list in order while turning image
 * paths into sprites. The lookups scan from the front, so the order of the stored entries decides
 * which of several matches wins.
 */
#include "src/content/GameDictionary.h"

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "src/content/JsonSaveLoad.h"

namespace mx::Data {
namespace {

// An empty path means "no image" and gives null without a warning. A given resolver replaces the
// resources altogether: when it returns null, they are not tried.
std::shared_ptr<engine::Sprite> Resolve(const GameDictionary::SpriteResolver& resolver, const std::string& path) {
    if (path.empty()) return nullptr;
    std::shared_ptr<engine::Sprite> sprite = resolver ? resolver(path) : engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) engine::Debug::LogWarning("GameDictionary: no image \"" + path + "\" among the resources");
    return sprite;
}

}  // namespace

// The returned pointer refers into LevelsContent, so it holds only until that vector is changed or
// the dictionary is destroyed.
const LevelContent* GameDictionary::GetLevelContentByBackgroundName(std::string_view backgroundName) const {
    if (LevelsContent.empty()) return nullptr;
    if (!backgroundName.empty()) {
        for (const LevelContent& content : LevelsContent) {
            for (const std::string& background : content.Backgrounds) {
                if (background == backgroundName) return &content;
            }
        }
    }
    return &LevelsContent.front();
}

std::shared_ptr<engine::Sprite> GameDictionary::GetLocalizationFlagByCountryName(std::string_view text) const {
    if (Flags.empty()) return nullptr;
    if (!text.empty()) {
        for (const LocalizationFlags& flag : Flags) {
            // The text is sought inside CountryName, not the reverse: "en" matches "en_US" but
            // also "Armenia", so the order of Flags matters for short texts.
            if (flag.CountryName.find(text) != std::string::npos) return flag.Icon;
        }
    }
    return Flags.front().Icon;
}

// Unlike the two lookups above, an unknown rank has no fallback entry, so callers must handle
// null.
const LeagueInfo* GameDictionary::GetLeagueInfo(Rank rank) const {
    for (const LeagueInfo& info : RankInfo) {
        if (info.Rank == rank) return &info;
    }
    return nullptr;
}

GameDictionary GameDictionary::FromAsset(const GameDictionaryAsset& asset, const SpriteResolver& resolver) {
    GameDictionary dictionary;
    for (const auto& entry : asset.LocalizationSprites) {
        dictionary.LocalizationSprites.push_back({entry.Language, Resolve(resolver, entry.Sprite)});
    }
    for (const auto& entry : asset.RankInfo) {
        // Values go in by position, with the two preferences as a nested group, so their order
        // here must follow LeagueInfo.
        dictionary.RankInfo.push_back({entry.Rank,
                                       Resolve(resolver, entry.Sprite),
                                       entry.RankText,
                                       {entry.Preferences.CaseСoefficient, entry.Preferences.RankSalary}});
    }
    for (const auto& entry : asset.LevelsContent) {
        dictionary.LevelsContent.push_back(
            {entry.Backgrounds, entry.PlaylistName, entry.AmbianceSound, Resolve(resolver, entry.Icon)});
    }
    for (const auto& entry : asset.Flags) {
        dictionary.Flags.push_back({entry.CountryName, Resolve(resolver, entry.Icon)});
    }
    return dictionary;
}

std::optional<GameDictionary> GameDictionary::FromJson(std::string_view json, const SpriteResolver& resolver) {
    auto asset = JsonSaveLoad::JsonDecode<GameDictionaryAsset>(json);
    if (!asset) {
        engine::Debug::LogError("GameDictionary: the dictionary text does not decode");
        return std::nullopt;
    }
    return FromAsset(*asset, resolver);
}

std::optional<GameDictionary> GameDictionary::LoadShipped(std::string_view resourcePath) {
    auto text = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!text) {
        engine::Debug::LogError("GameDictionary: no shipped dictionary at \"" + std::string(resourcePath) + "\"");
        return std::nullopt;
    }
    // No resolver is passed, so the images of the shipped dictionary come from the built-in
    // resources.
    return FromJson(text->text());
}

}  // namespace mx::Data
