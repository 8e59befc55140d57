/*
 * Requests the trophy board from the profile server and rebuilds the list of rows from the reply.
 * Awake wires the close buttons and sends the request, while Show may run before or after the
 * reply arrives. Both Show and OnReply switch the scroll view on once a board is stored, so either
 * order ends with a visible list.
 */
#include "src/social/leaderboards/TrophiesLeaderboard.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/account/GameServiceQueries.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/JsonCodec.h"
#include "src/social/leaderboards/LeaderboardList.h"

namespace mx {

void TrophiesLeaderboard::Awake() {
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &TrophiesLeaderboard::OnClose);
    }
    CallServerRequest();
}

void TrophiesLeaderboard::Show() {
    // Without a stored board the view stays hidden until OnReply turns it on.
    if (engine::GameObject* view = _scrolView.Get()) view->SetActive(currentLeaderboard.has_value());
    AnimateShow();
}

void TrophiesLeaderboard::CallServerRequest() {
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) return;
    const ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>();
    // The callback goes through this reference and tests it, so a reply that finds no board any
    // more is dropped.
    engine::Ref<TrophiesLeaderboard> self(this);
    client->GetTrophiesLeaderboard(
        GameServiceQueries::TrophiesLeaderboard(),
        [self](const std::string& text) {
            if (TrophiesLeaderboard* board = self.Get()) board->OnReply(text);
        },
        profile != nullptr && profile->IsAutorized());
}

void TrophiesLeaderboard::OnReply(const std::string& text) {
    std::optional<TrophiesLeaderboardResponse> reply = JsonCodec::JsonDecode<TrophiesLeaderboardResponse>(text);
    // An unreadable reply returns before anything is changed, so an earlier board and its rows
    // stay in place.
    if (!reply) {
        engine::Debug::LogWarning("Trophy board: the reply could not be read");
        return;
    }
    currentLeaderboard = std::move(reply);
    // The old rows go first, because Fill records the new ones in the same vector.
    LeaderboardList::Clear(_allAddedItems);
    LeaderboardList::Fill(currentLeaderboard->board, currentLeaderboard->position,
                          currentLeaderboard->boardSequenceType, ViewItemMouldset.Get(), SplitterMouldset.Get(),
                          _allAddedItems);
    if (engine::GameObject* view = _scrolView.Get()) view->SetActive(true);
}

}  // namespace mx
