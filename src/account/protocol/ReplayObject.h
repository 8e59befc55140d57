#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Reply of GET "/replay": an opponent's card and up to four replays in the replay text encoding
// (encodedReplay4 may be absent). Texts are null when the reply lacks them.
struct ReplayObject {
    std::optional<std::string> trackId;
    std::optional<std::string> playerId;
    std::optional<std::string> vehicleId;
    int division = 0;
    std::optional<std::string> encodedReplay;
    std::optional<std::string> encodedReplay2;
    std::optional<std::string> encodedReplay3;
    std::optional<std::string> encodedReplay4;
    std::optional<std::string> playerFacebook;
    std::optional<std::string> playerUserId;
    std::optional<std::string> playerNickname;
    std::optional<std::string> playerInstagram;
    std::optional<std::string> playerCountry;
    std::optional<std::string> playerCity;
    int playerTrophies = 0;
    int playerRank = 0;
    std::map<std::string, std::string> vehicleCustomization;
    std::map<std::string, std::string> playerCustomization;
};
MX_JSON_RECORD(ReplayObject, trackId, playerId, vehicleId, division, encodedReplay, encodedReplay2, encodedReplay3,
               encodedReplay4, playerFacebook, playerUserId, playerNickname, playerInstagram, playerCountry, playerCity,
               playerTrophies, playerRank, vehicleCustomization, playerCustomization)

}  // namespace mx
