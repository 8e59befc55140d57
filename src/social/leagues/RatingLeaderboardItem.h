#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/account/protocol/WeeklyRankingEntry.h"

namespace mx {

// One row of a league group board: position, nickname, rating, the player's highlight, the Instagram
// link and the country flag (downloaded shortly after the row starts).
class RatingLeaderboardItem : public engine::MonoBehaviour {
public:
    RatingLeaderboardItem() = default;
    RatingLeaderboardItem(const RatingLeaderboardItem&) = default;

    engine::Ref<engine::Text> _no;
    engine::Ref<engine::Text> _username;
    engine::Ref<engine::Text> _rating;
    engine::Ref<engine::RawImage> _flag;
    engine::Ref<engine::Image> _activeInsta;
    engine::Ref<engine::Button> _insta;
    engine::Ref<engine::Image> _selector;
    std::string _country;

    void Initialize(const WeeklyRankingEntry& row, bool isMyPosition);
    void SetInstagram(const WeeklyRankingEntry& row);
    void Start() override;

    // The address the Instagram button opens; empty when it has none.
    const std::string& instagramUrl() const { return _instagramUrl; }

private:
    void LoadFlag();
    void OpenInstagram();

    std::string _instagramUrl;
};

}  // namespace mx
