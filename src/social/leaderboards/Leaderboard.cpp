/*
 * Runs the track leaderboard popup, from the choice of a board to the filled list. Show and
 * ShowLeaderboardInGame set the selection fields, and the toggles and track buttons change them
 * later; each of these paths ends in CallServerRequest. That empties the list, remembers the
 * selection and sends the query, and OnReply decodes the answer and fills the list from the
 * moulds. Callbacks hold a Ref to the popup instead of a plain pointer, since it may be gone when
 * they run.
 */
#include "src/social/leaderboards/Leaderboard.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "src/account/GameServiceQueries.h"
#include "src/account/ProfileServerCommands.h"
#include "src/frame/JsonCodec.h"
#include "src/levels/Division.h"
#include "src/race/TrackLevelInfo.h"
#include "src/social/leaderboards/LeaderboardList.h"

namespace mx {
namespace {

// The last board asked for: a popup opened for a division without levels shows it again.
struct Selection {
    int division = 0;
    int discipline = 0;
    std::string trackId;
};

// One selection shared by all instances, created at the first call and kept until the program
// ends.
Selection& Last() {
    static Selection last;
    return last;
}

}  // namespace

void Leaderboard::OnEnable() {
    for (const auto& button : _closeBUttons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &Leaderboard::Close);
    }
}

// Undoes what OnEnable added; otherwise each reopening would add one more Close call per click.
void Leaderboard::OnDisable() {
    for (const auto& button : _closeBUttons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &Leaderboard::Close);
    }
}

// Ties each toggle's index to a field, given as a member pointer so that one lambda serves both
// groups. Turning on the third range toggle, for instance, sets currentTimeRange to 2 and asks for
// the board again.
void Leaderboard::InitializeToggles() {
    engine::Ref<Leaderboard> self(this);
    auto bind = [self](std::vector<engine::Ref<engine::Toggle>>& toggles, int Leaderboard::*field) {
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            engine::Toggle* toggle = toggles[i].Get();
            if (toggle == nullptr) continue;
            // Both ways of opening the popup come through here, so old listeners must go first or
            // one click would send several requests.
            toggle->onValueChanged.RemoveAll();
            const int index = static_cast<int>(i);
            toggle->onValueChanged.Add([self, field, index](bool on) {
                Leaderboard* board = self.Get();
                // A toggle being switched off also reports a change; ignoring it leaves one
                // request per switch.
                if (board == nullptr || !on) return;
                board->*field = index;
                board->CallServerRequest();
            });
            // Takes over the toggle that is already on without a request, because the callers send
            // one themselves afterwards.
            if (toggle->isOn()) self.Get()->*field = index;
        }
    };
    bind(BoardTypeToggles, &Leaderboard::currentBoardType);
    bind(OverallDailyToggles, &Leaderboard::currentTimeRange);
}

void Leaderboard::Show(const std::shared_ptr<Division>& division) {
    InitializeToggles();
    for (const auto& button : _allAddedTrackButtons) {
        // The old buttons must be gone at once, since InitializeTracksButtons searches the
        // children for buttons further down in this same call.
        if (engine::GameObject* go = button.Get()) engine::Object::DestroyImmediate(go);
    }
    _allAddedTrackButtons.clear();
    // A division without levels keeps the selection of the previous opening.
    if (division && !division->Levels().empty()) {
        currentTrackId = division->Levels().front().Name;
        currentDivision = division->Id();
        currentDiscipline = division->Levels().front().Discipline;
    } else {
        currentTrackId = Last().trackId;
        currentDivision = Last().division;
        currentDiscipline = Last().discipline;
    }
    engine::Button* mould = TrackButtonMouldset.Get();
    if (division && mould != nullptr) {
        for (const GameLevel& level : division->Levels()) {
            engine::Button* button = engine::Object::Instantiate(mould, mould->transform()->parent());
            _allAddedTrackButtons.emplace_back(button->gameObject());
            if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true))
                text->set_text(level.Name);
            button->gameObject()->SetActive(true);
            engine::Ref<Leaderboard> self(this);
            // The name is copied because the click may come after the division's level list has
            // gone.
            const std::string name = level.Name;
            button->onClick.Add([self, name] {
                if (Leaderboard* board = self.Get()) board->Select(name);
            });
        }
    }
    // Must follow the loop, so that the new buttons are there to be found. It marks button 0 as
    // pressed, which matches the first level selected above.
    if (LeaderboardTracksButtons* buttons = ButtonsAnimation.Get()) buttons->InitializeTracksButtons();
    CallServerRequest();
    AnimateShow();
}

// Opens the board for the current race without rebuilding the track buttons, and switches the
// object on directly instead of animating it.
void Leaderboard::ShowLeaderboardInGame(const TrackLevelInfo& series, int divisionId) {
    InitializeToggles();
    currentTrackId = series.GetCurrentLevelName();
    currentDivision = divisionId;
    currentDiscipline = static_cast<int>(series.Discipline());
    gameObject()->SetActive(true);
    CallServerRequest();
}

void Leaderboard::Select(const std::string& trackId) {
    currentTrackId = trackId;
    CallServerRequest();
}

void Leaderboard::CallServerRequest() {
    // The old rows go before the query is sent, so the list stays empty until a reply arrives, or
    // for good if there is no client.
    LeaderboardList::Clear(_allAddedItems);
    Last() = {currentDivision, currentDiscipline, currentTrackId};
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) return;
    // The track id is escaped: a level name never changes the query.
    const std::string query = GameServiceQueries::Leaderboard(currentTrackId, currentDivision, currentTimeRange,
                                                              currentBoardType, currentDiscipline);
    engine::Ref<Leaderboard> self(this);
    client->GetLeaderboard(query, [self](const std::string& text) {
        if (Leaderboard* board = self.Get()) board->OnReply(text);
    });
}

void Leaderboard::OnReply(const std::string& text) {
    std::optional<LeaderboardResponse> reply = JsonCodec::JsonDecode<LeaderboardResponse>(text);
    // An unreadable reply leaves currentLeaderboard with its previous value, though the list has
    // already been emptied.
    if (!reply) {
        engine::Debug::LogWarning("Leaderboard: the board reply could not be read");
        return;
    }
    currentLeaderboard = std::move(reply);
    LeaderboardList::Fill(currentLeaderboard->board, currentLeaderboard->position,
                          currentLeaderboard->boardSequenceType, ViewItemMouldset.Get(), SplitterMouldset.Get(),
                          _allAddedItems);
}

void Leaderboard::Close() {
    AnimatedClose();
}

}  // namespace mx
