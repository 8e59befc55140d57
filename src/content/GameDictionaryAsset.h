#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/content/Rank.h"

namespace mx::Data {

// The stored form of the game dictionary, a data file shipped with the game among the built-in
// resources. Images are named by their resource path ("Flags/flag_en"); the dictionary resolves them.
struct GameDictionaryAsset {
    struct NewsSprite {
        std::string Language;
        std::string Sprite;
    };
    struct Preferences {
        float CaseСoefficient = 1.0f;
        int RankSalary = 0;
    };
    struct League {
        mx::Rank Rank = mx::Rank::Squid;
        std::string Sprite;
        std::string RankText;
        GameDictionaryAsset::Preferences Preferences;
    };
    struct Level {
        std::vector<std::string> Backgrounds;
        std::string PlaylistName;
        std::optional<std::string> AmbianceSound;
        std::string Icon;
    };
    struct Flag {
        std::string CountryName;
        std::string Icon;
    };

    std::vector<NewsSprite> LocalizationSprites;
    std::vector<League> RankInfo;
    std::vector<Level> LevelsContent;
    std::vector<Flag> Flags;
};

MX_JSON_RECORD(GameDictionaryAsset::NewsSprite, Language, Sprite)
MX_JSON_RECORD(GameDictionaryAsset::Preferences, CaseСoefficient, RankSalary)
MX_JSON_RECORD(GameDictionaryAsset::League, Rank, Sprite, RankText, Preferences)
MX_JSON_RECORD(GameDictionaryAsset::Level, Backgrounds, PlaylistName, AmbianceSound, Icon)
MX_JSON_RECORD(GameDictionaryAsset::Flag, CountryName, Icon)
MX_JSON_RECORD(GameDictionaryAsset, LocalizationSprites, RankInfo, LevelsContent, Flags)

}  // namespace mx::Data
