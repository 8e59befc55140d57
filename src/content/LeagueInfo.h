#pragma once

#include <memory>
#include <string>

#include "engine/bundles/Sprite.h"
#include "src/content/Rank.h"
#include "src/content/RankPreferences.h"

namespace mx::Data {

// Art, title and rewards of one league.
struct LeagueInfo {
    mx::Rank Rank = mx::Rank::Squid;
    std::shared_ptr<engine::Sprite> Sprite;
    std::string RankText;
    RankPreferences Preferences;
};

}  // namespace mx::Data
