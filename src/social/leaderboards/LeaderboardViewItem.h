/*
 * Declares the row component that the trophy board uses for both its entry mould and its splitter
 * mould. The public references are the widgets of the row, and Initialize fills them from one
 * entry. The private link string is the only state carried over from Initialize to a later click.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/account/protocol/LeaderboardEntry.h"

namespace mx {

enum class LeaderboardItemViewType { Usual = 0, Trophies = 1 };

// One leaderboard row: position, nickname, race time with score (or trophies), the player's highlight,
// and the Instagram link.
class LeaderboardViewItem : public engine::MonoBehaviour {
public:
    LeaderboardViewItem() = default;
    LeaderboardViewItem(const LeaderboardViewItem&) = default;

    // Read during Initialize, so it has to be set on the mould or row before that call.
    LeaderboardItemViewType ItemType = LeaderboardItemViewType::Usual;
    engine::Ref<engine::Image> Selector;
    engine::Ref<engine::Text> RealNumber;
    engine::Ref<engine::Text> Username;
    engine::Ref<engine::Text> TimeScore;
    engine::Ref<engine::Text> Trophies;
    engine::Ref<engine::Image> TropiesIcon;
    engine::Ref<engine::Image> Flag;
    engine::Ref<engine::Image> ActiveInsta;

    void Initialize(const LeaderboardEntry& entry, std::optional<int> position, bool interrupted, std::size_t index);

    // Empty until Initialize finds a link, and empty again after an entry without one.
    const std::string& instagramUrl() const { return _instagramUrl; }

private:
    void OpenInstagram();
    std::string _instagramUrl;
};

}  // namespace mx
