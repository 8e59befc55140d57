/*
 * Listens to the league keeper while enabled and, on each event, turns the keeper's current rank
 * into a league sprite for the icon.
 */
#include "src/social/avatars/AvatarIcons.h"

#include "engine/core/Object.h"
#include "src/content/GameDictionaryManager.h"
#include "src/social/leagues/RatingSystem.h"

namespace mx {

void AvatarIcons::OnEnable() {
    if (RatingSystem* rating = RatingSystem::Instance()) {
        rating->OnLeagueDataLoaded.Add(this, &AvatarIcons::OnLeagueDataLoaded);
        // Remembered so that OnDisable searches for the keeper only if a handler was added.
        _listening = true;
    }
}

void AvatarIcons::OnDisable() {
    if (!_listening) return;
    _listening = false;
    // Found, not made: the keeper may already be gone at the end of the run.
    if (RatingSystem* rating = engine::Object::FindObjectOfType<RatingSystem>()) {
        rating->OnLeagueDataLoaded.Remove(this, &AvatarIcons::OnLeagueDataLoaded);
    }
}

// The event's data is ignored: the keeper must have updated CurrentRank before raising the event,
// or the icon shows the old league.
void AvatarIcons::OnLeagueDataLoaded(const RankData&) {
    GameDictionaryManager* manager = GameDictionaryManager::Instance();
    RatingSystem* rating = RatingSystem::Instance();
    if (manager == nullptr || !manager->GameDictionary || rating == nullptr) return;
    const Data::LeagueInfo* info = manager->GameDictionary->GetLeagueInfo(rating->CurrentRank);
    if (engine::Image* icon = _rankIcon.Get(); icon != nullptr && info != nullptr) icon->set_sprite(info->Sprite);
}

}  // namespace mx
