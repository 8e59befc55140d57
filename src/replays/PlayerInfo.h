#pragma once

#include <memory>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/render/Texture.h"
#include "src/replays/Rank.h"

namespace mx {

// A rider's card in the opponent search and in the ghost data. Avatar is always empty when a card is
// built (the carousel loads pictures through the avatar service) and is not part of the JSON form.
struct PlayerInfo {
    std::shared_ptr<engine::Texture> Avatar;
    std::string Nickname;
    int Trophies = 0;
    std::string Country;  // a country code for the flag service; empty gives the default flag
    mx::Rank Rank = mx::Rank::Squid;
    std::string FacebookID;  // social account id for the avatar picture; may be empty
};
MX_JSON_RECORD(PlayerInfo, Nickname, Trophies, Country, Rank, FacebookID)

}  // namespace mx
