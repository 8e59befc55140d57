#pragma once
// The door from the level menus into a race against a ghost, a component of the menu scene.
//
//   A division card: StartFindReplay(series) checks the coins against the division's entry fee and the
//   fuel against one match race (the shop or the low-fuel popup when short; coins first), then opens the
//   opponent search, which pays the fee once an opponent is found and loads the track with its ghost.
//   A practice card: StartPractice(series, type) checks the fuel, takes the player's own best run as
//   ghost when the type asks for one and loads the track at once.
//
// The run-wide members carry the series and the ghost data into the track scene; when the menu comes
// back after a race, the series' way back (its ToMenu action) reopens where the player came from.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/levels/IMultiplayerReplaysLoader.h"
#include "src/levels/PracticeType.h"
#include "src/replays/ReplayData.h"

namespace engine {
class Button;
class Texture2D;
}  // namespace engine

namespace mx {

class Division;
class FindOpponentCarouselStateMachine;
class TrackLevelInfo;

class MultiplayerReplaysLoader : public engine::MonoBehaviour {
public:
    // What an entry did.
    using Entry = IMultiplayerReplaysLoader::Entry;

    MultiplayerReplaysLoader();
    // The scene's references; not the running search.
    MultiplayerReplaysLoader(const MultiplayerReplaysLoader& other);
    ~MultiplayerReplaysLoader() override;

    // The menu scene's entry; null when none is awake.
    static MultiplayerReplaysLoader* Instance();

    // The series of the last entry (match or practice).
    static inline std::shared_ptr<TrackLevelInfo> TrackLevelInfoStatic;
    static inline mx::PracticeType PracticeType = mx::PracticeType::None;
    // Set when a level goes back to the menu; read and cleared when the menu's entry starts.
    static inline bool QuitFromGame = false;
    // The division number of the opponent's replay record, set when the opponent search decodes a
    // reply; the race results read it.
    static inline int OpponentDivision = 0;
    // The opponent's picture for the turn panel and the results; only SetDefaultAvatar sets it.
    static inline std::shared_ptr<engine::Texture2D> OpponentAvatar;
    // The ghost data of the coming race, kept across the scene change; none: the race has no ghost.
    static inline std::optional<ReplayData> GhostData;
    // The entry fee the last found match paid (0 before any).
    static inline int EntryFeePaid = 0;

    // Scene references, indexed by discipline number for the buttons.
    std::vector<engine::Ref<engine::Button>> DisciplinesButtons;
    engine::Ref<engine::Button> FmxPracticeButton;
    engine::Ref<engine::GameObject> WhileFindPanel;
    engine::Ref<engine::GameObject> NotFindedPanel;
    std::shared_ptr<engine::Texture2D> _defaultOpponentAvatar;

    Entry StartFindReplay(std::shared_ptr<TrackLevelInfo> series);
    Entry StartPractice(std::shared_ptr<TrackLevelInfo> series, mx::PracticeType practiceType);
    // Ends the running search (its request and wait are cancelled, nothing is charged) and reopens the
    // series' discipline list.
    void CancelFind();
    // Ends the running search and starts a new one for the same series.
    void RestartFind();
    void SetDefaultAvatar();

    // The current search; null before the first match entry.
    FindOpponentCarouselStateMachine* SearchMachine() const { return _findOpponentCarouselStateMachine.get(); }

    // The replay request's query for the series, each value percent-encoded.
    static std::string BuildRequest(const TrackLevelInfo& series, const Division& division, const std::string& bikeId);
    // The division of the series in the menus; null when the menus do not know it.
    static std::shared_ptr<Division> FindDivision(const TrackLevelInfo& series);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Ends the current search: its active state is left (cancelling what it waits for).
    void StopSearch();

    std::unique_ptr<FindOpponentCarouselStateMachine> _findOpponentCarouselStateMachine;
    bool _cancelPanelsShown = false;
    static inline engine::Ref<MultiplayerReplaysLoader> _instance;
};

}  // namespace mx
