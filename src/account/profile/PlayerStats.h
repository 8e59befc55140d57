#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "src/account/PendingPosts.h"
#include "src/account/protocol/PlayerStatsPostDTO.h"
#include "src/account/protocol/PlayerStatsResponseDTO.h"
#include "src/account/protocol/StatsGetResponseDTO.h"
#include "src/account/protocol/StatsPostResponseDTO.h"
#include "src/account/profile/PendingReplies.h"

namespace mx {

// The player's lifetime statistics. Each change is applied locally, stored, announced and posted to
// the game service as a change with an id; the change is kept in the preferences until the service
// takes it, and sent again with the next change and at the login sync (the service applies each id
// once). The service answers with its totals, which replace the local ones once no change waits.
// Owned by the profile manager; main thread only.
class PlayerStats {
public:
    // Gets the parsed post reply; nothing when the reply could not be read (the post counts as failed).
    using PostCallback = std::function<void(const std::optional<StatsPostResponseDTO>&)>;
    using GetCallback = std::function<void(const std::optional<StatsGetResponseDTO>&)>;

    int CoinsEarned() const { return _coinsEarned; }
    int GamesPlayed() const { return _gamesPlayed; }
    int GamesWon() const { return _gamesWon; }
    int GamesLost() const { return _gamesLost; }
    int TricksDone() const { return _tricksDone; }
    int MetersDrove() const { return _metersDrove; }
    float MaxSpeed() const { return _maxSpeed; }
    int Rating() const { return _rating; }

    // Gains only: a change of 0 or less is ignored.
    void AddCoinsEarned(int change, PostCallback callback = {});
    void AddGamesPlayed(int change, PostCallback callback = {});
    // With lostInclude the post turns one loss counted at the race start into a win, whatever change.
    void AddGamesWon(int change, bool lostInclude, PostCallback callback = {});
    void AddGamesLost(int change, PostCallback callback = {});
    void AddTricksDone(int change, PostCallback callback = {});
    void AddMetersDrove(int change, PostCallback callback = {});
    // Ignored unless above the current top speed.
    void SetMaxSpeed(float value, PostCallback callback = {});
    void AddRating(int change, PostCallback callback = {});

    // Sends the signed-in user's kept changes again (the login sync calls it); nothing when none.
    void UploadPending();
    // Posts every local total (a new profile's first upload); once taken, the kept changes are dropped.
    void UploadAtFirstTime(PostCallback callback = {});
    // POST "/stats"; a readable success reply replaces the values with the service's totals (once no
    // change waits). The callback runs for every reply, with nothing when it could not be read.
    void UploadStats(const PlayerStatsPostDTO& body, PostCallback callback = {});
    // Each value takes the record's, 0 where it has none; then Save and OnStatsUpdated.
    void Sync(const PlayerStatsResponseDTO& record);
    void Save() const;
    // Takes every stored value; values without a stored key keep theirs. Then OnStatsUpdated.
    void UpdateFromPrefs();
    // GET "/stats": a readable success reply is taken (Sync) unless changes still wait; the callback runs
    // for every reply.
    void DownloadStats(GetCallback callback = {});

    engine::Event<> OnStatsUpdated;

private:
    PlayerStatsPostDTO Body() const;
    // Keeps the change (its id given here) and posts every kept one; the callback gets this one's reply.
    void UploadChange(PlayerStatsPostDTO body, PostCallback callback);
    void PostKept(const PendingPosts::Entry& entry, PostCallback callback);
    void TakeTotals(const StatsPostResponseDTO& reply);
    void Changed(const char* key, int value, PlayerStatsPostDTO body, PostCallback callback);

    int _playerId = 0;
    int _coinsEarned = 0;
    int _gamesPlayed = 0;
    int _gamesWon = 0;
    int _gamesLost = 0;
    int _tricksDone = 0;
    int _metersDrove = 0;
    float _maxSpeed = 0.0f;
    int _rating = 0;
    PendingReplies _replies;
    // The last statistics request sent: the totals of an answer to an older one may be stale.
    int _totalsTicket = 0;
};

}  // namespace mx
