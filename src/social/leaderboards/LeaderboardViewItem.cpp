/*
 * Fills one leaderboard row from a server entry and opens the player's Instagram page when the
 * icon is clicked. Initialize writes the texts, sets the highlight and stores the link, and
 * OpenInstagram later reads that stored link. Widgets whose text is written here are optional: an
 * unset one is skipped.
 */
#include "src/social/leaderboards/LeaderboardViewItem.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "src/frame/QuorExt.h"
#include "src/social/SocialSettings.h"
#include "src/social/leaderboards/LeaderboardRows.h"

namespace mx {

void LeaderboardViewItem::Initialize(const LeaderboardEntry& entry, std::optional<int> position, bool interrupted,
                                     std::size_t index) {
    gameObject()->SetActive(true);
    if (ItemType == LeaderboardItemViewType::Trophies) {
        // The Trophies type shows only the trophy count; the other type shows time and score
        // through the TimeScore text instead.
        if (engine::Text* text = Trophies.Get()) text->set_text(std::to_string(entry.trophies));
    } else if (engine::Text* text = TimeScore.Get()) {
        text->set_text(LeaderboardRows::TimeScore(entry.time, entry.score));
    }
    if (engine::Text* text = RealNumber.Get()) {
        text->set_text(std::to_string(LeaderboardRows::Number(entry, position, interrupted, index)));
    }
    // The highlight is switched by alpha alone, 1 or 0; the selector object is not deactivated.
    QuorExt::SetAlpha(Selector.Get(), LeaderboardRows::Highlighted(entry, position, interrupted) ? 1.0f : 0.0f);
    if (engine::Text* text = Username.Get()) text->set_text(entry.playerNickname.value_or(""));
    const std::optional<std::string> url = SocialSettings::InstagramUrl(entry.playerInstagram.value_or(""));
    _instagramUrl = url.value_or("");
    if (engine::Image* insta = ActiveInsta.Get()) {
        insta->gameObject()->SetActive(url.has_value());
        if (auto* button = insta->gameObject()->GetComponent<engine::Button>()) {
            // Removing before adding keeps a single listener when the same row is initialized
            // again, and leaves none when the new entry has no link.
            button->onClick.Remove(this, &LeaderboardViewItem::OpenInstagram);
            if (url) button->onClick.Add(this, &LeaderboardViewItem::OpenInstagram);
        }
    }
}

void LeaderboardViewItem::OpenInstagram() {
    if (!_instagramUrl.empty()) engine::Application::OpenURL(_instagramUrl);
}

}  // namespace mx
