/*
 * Keeps a player's running totals in fields and prefs and brings them in line with the profile
 * service. A change is applied locally first, then stored as a pending entry with its own id and
 * posted; the entry is forgotten only when a reply reports success. Totals from the service
 * replace the local ones through Sync, and on the change and download paths only when no change is
 * waiting and the reply belongs to the newest request. UploadAtFirstTime instead posts whole
 * totals, which take the place of the changes kept until then.
 */
#include "src/account/profile/PlayerStats.h"

#include <vector>

#include "engine/core/Debug.h"
#include "src/account/PendingPosts.h"
#include "src/account/ProfileServerCommands.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/QuorExt.h"

namespace mx {

namespace {

constexpr long long kIntMax = 2147483647LL;

// The changes the service has not taken yet.
const PendingPosts& Kept() {
    // One store serves all PlayerStats objects; the entries in it are told apart by user.
    static const PendingPosts kept("PendingStatsPosts");
    return kept;
}

bool NothingKept() {
    return Kept().For(PendingPosts::SignedInUser()).empty();
}

// Local totals stay within an int: a huge change is cut at the limit rather than wrapping.
int Plus(int value, int change) {
    // The sum is made in long long, since an int sum could overflow before the test: 2147483000 +
    // 1000 is cut to 2147483647. Only the local total is cut; the posted body still carries the
    // full change.
    const long long sum = static_cast<long long>(value) + change;
    if (sum > kIntMax) return static_cast<int>(kIntMax);
    if (sum < -kIntMax - 1) return static_cast<int>(-kIntMax - 1);
    return static_cast<int>(sum);
}

}  // namespace

PlayerStatsPostDTO PlayerStats::Body() const {
    PlayerStatsPostDTO body;
    body.playerId = _playerId;
    return body;
}

// Here value is the new total, for the prefs, while body carries only the difference, for the
// service. The prefs are written before the event, so a listener that reads them finds the new
// total.
void PlayerStats::Changed(const char* key, int value, PlayerStatsPostDTO body, PostCallback callback) {
    PrefsHelper::SetInt(key, value);
    OnStatsUpdated.Invoke();
    UploadChange(std::move(body), std::move(callback));
}

void PlayerStats::UploadChange(PlayerStatsPostDTO body, PostCallback callback) {
    body.id = PendingPosts::NewId();
    const std::string user = PendingPosts::SignedInUser();
    // Stored before anything is posted, so the change survives a missing client or a failed reply
    // and goes out again with the next change or UploadPending. The loop below finds this entry in
    // the store too, which is how it gets posted.
    Kept().Add({*body.id, user, QuorExt::ToJson(body)});
    // The changes kept from before go again first; the service applies each id once.
    for (const PendingPosts::Entry& entry : Kept().For(user))
        PostKept(entry, entry.id == *body.id ? std::move(callback) : PostCallback{});
}

void PlayerStats::UploadPending() {
    for (const PendingPosts::Entry& entry : Kept().For(PendingPosts::SignedInUser())) PostKept(entry, {});
}

void PlayerStats::PostKept(const PendingPosts::Entry& entry, PostCallback callback) {
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) {
        // The entry stays in the store, and the caller is told at once that there is no reply.
        if (callback) callback(std::nullopt);
        return;
    }
    // The counter is shared with DownloadStats, so a later download also makes the totals of this
    // post outdated.
    const int ticket = ++_totalsTicket;
    // The lambda copies the id because the entry belongs to the caller's list, which may be gone
    // when the reply arrives. Capturing this relies on PendingReplies dropping replies whose owner
    // no longer exists.
    client->PostStats(entry.body, _replies.Expect([this, id = entry.id, ticket,
                                                   callback = std::move(callback)](const std::string& text) {
        std::optional<StatsPostResponseDTO> reply = QuorExt::FromJson<StatsPostResponseDTO>(text);
        if (!reply) {
            engine::Debug::LogWarning(
                "Stats: the reply to a statistics change could not be read; "
                "the change goes again");
        } else if (reply->success) {
            // Must come before TakeTotals, which refuses the totals while any entry, this one
            // included, is still kept.
            Kept().Forget({id});
            // Posts sent together can be answered out of order, an earlier one's
            // totals missing what the service took after it: only the last post's
            // totals are taken.
            if (ticket == _totalsTicket) TakeTotals(*reply);
        }
        if (callback) callback(reply);
    }));
}

void PlayerStats::TakeTotals(const StatsPostResponseDTO& reply) {
    // Changes still waiting are in the local values and not yet in the service's totals.
    if (!NothingKept()) return;
    // The reply lists totals by player id. A negative id would turn into a huge index and fail the
    // range test below.
    const auto index = static_cast<std::size_t>(_playerId);
    if (index < reply.updated.size()) {
        Sync(reply.updated[index]);
    } else {
        engine::Debug::LogWarning("Stats: a successful statistics reply carried no totals; values kept");
    }
}

void PlayerStats::AddCoinsEarned(int change, PostCallback callback) {
    // Zero and negative changes are refused without a post, an event or a call to the callback.
    if (change <= 0) return;
    _coinsEarned = Plus(_coinsEarned, change);
    PlayerStatsPostDTO body = Body();
    body.coinsEarned = change;
    Changed(PrefsKeys::CoinsEarned, _coinsEarned, body, std::move(callback));
}

void PlayerStats::AddGamesPlayed(int change, PostCallback callback) {
    _gamesPlayed = Plus(_gamesPlayed, change);
    PlayerStatsPostDTO body = Body();
    body.gamesPlayed = change;
    Changed(PrefsKeys::GamesPlayed, _gamesPlayed, body, std::move(callback));
}

void PlayerStats::AddGamesWon(int change, bool lostInclude, PostCallback callback) {
    _gamesWon = Plus(_gamesWon, change);
    engine::Debug::Log("Player Won");
    PlayerStatsPostDTO body = Body();
    if (lostInclude) {
        // The win and the withdrawn loss share one body and one id, so they are kept, sent again
        // and forgotten together.
        body.gamesWon = 1;
        body.gamesLost = -1;
    } else {
        body.gamesWon = change;
    }
    Changed(PrefsKeys::GamesWon, _gamesWon, body, std::move(callback));
}

void PlayerStats::AddGamesLost(int change, PostCallback callback) {
    _gamesLost = Plus(_gamesLost, change);
    engine::Debug::Log("Player Lost");
    PlayerStatsPostDTO body = Body();
    body.gamesLost = change;
    Changed(PrefsKeys::GamesLost, _gamesLost, body, std::move(callback));
}

void PlayerStats::AddTricksDone(int change, PostCallback callback) {
    _tricksDone = Plus(_tricksDone, change);
    PlayerStatsPostDTO body = Body();
    body.tricksDone = change;
    Changed(PrefsKeys::TricksDone, _tricksDone, body, std::move(callback));
}

void PlayerStats::AddMetersDrove(int change, PostCallback callback) {
    _metersDrove = Plus(_metersDrove, change);
    PlayerStatsPostDTO body = Body();
    body.metersDrove = change;
    Changed(PrefsKeys::MetersDrove, _metersDrove, body, std::move(callback));
}

void PlayerStats::SetMaxSpeed(float value, PostCallback callback) {
    // After 42.5, a value of 40 or another 42.5 changes nothing, and the callback is not called.
    if (!(value > _maxSpeed)) return;  // also refuses NaN
    _maxSpeed = value;
    PrefsHelper::SetFloat(PrefsKeys::MaxSpeed, _maxSpeed);
    OnStatsUpdated.Invoke();
    PlayerStatsPostDTO body = Body();
    // The body carries the record itself, not a difference as the Add methods send. The value is a
    // float, so it is stored above instead of through Changed, which takes an int.
    body.maxSpeed = value;
    UploadChange(std::move(body), std::move(callback));
}

void PlayerStats::AddRating(int change, PostCallback callback) {
    if (change <= 0) return;
    _rating = Plus(_rating, change);
    PlayerStatsPostDTO body = Body();
    body.rating = change;
    Changed(PrefsKeys::Rating, _rating, body, std::move(callback));
}

void PlayerStats::UploadAtFirstTime(PostCallback callback) {
    PlayerStatsPostDTO body = Body();
    body.coinsEarned = _coinsEarned;
    body.gamesPlayed = _gamesPlayed;
    body.gamesWon = _gamesWon;
    body.gamesLost = _gamesLost;
    body.tricksDone = _tricksDone;
    body.metersDrove = _metersDrove;
    body.maxSpeed = _maxSpeed;
    body.rating = _rating;
    // The totals hold every change kept so far: once they are taken, those are not sent again.
    std::vector<std::string> included;
    // The ids are listed before the post goes out. A change made while it is in flight is not in
    // the list, so it stays kept and is still sent on its own.
    for (const PendingPosts::Entry& entry : Kept().For(PendingPosts::SignedInUser())) included.push_back(entry.id);
    UploadStats(body, [included = std::move(included),
                       callback = std::move(callback)](const std::optional<StatsPostResponseDTO>& reply) {
        // UploadStats calls TakeTotals before this callback, so while the included entries are
        // still kept the local values are left as they are.
        if (reply && reply->success) Kept().Forget(included);
        if (callback) callback(reply);
    });
}

// Posts the body without storing it, so after a failure nothing here sends it again; the callback
// is how the caller learns the outcome.
void PlayerStats::UploadStats(const PlayerStatsPostDTO& body, PostCallback callback) {
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) {
        if (callback) callback(std::nullopt);
        return;
    }
    client->PostStats(QuorExt::ToJson(body),
                      _replies.Expect([this, callback = std::move(callback)](const std::string& text) {
                          std::optional<StatsPostResponseDTO> reply = QuorExt::FromJson<StatsPostResponseDTO>(text);
                          if (!reply) {
                              // Counted as a failed post, so whoever waits for it (a new profile's sync) goes on.
                              engine::Debug::LogWarning("Stats: the reply to a statistics post could not be read");
                          } else if (reply->success) {
                              TakeTotals(*reply);
                          }
                          if (callback) callback(reply);
                      }));
}

void PlayerStats::Sync(const PlayerStatsResponseDTO& record) {
    // The record replaces the local values outright: a field the service leaves out becomes 0
    // instead of keeping its old value.
    _coinsEarned = record.coins_earned.value_or(0);
    _gamesPlayed = record.games_played.value_or(0);
    _gamesWon = record.games_won.value_or(0);
    _gamesLost = record.games_lost.value_or(0);
    _tricksDone = record.tricks_done.value_or(0);
    _metersDrove = record.meters_drove.value_or(0);
    _maxSpeed = static_cast<float>(record.max_speed.value_or(0));
    _rating = record.rating.value_or(0);
    Save();
    OnStatsUpdated.Invoke();
}

void PlayerStats::Save() const {
    PrefsHelper::SetInt(PrefsKeys::CoinsEarned, _coinsEarned);
    PrefsHelper::SetInt(PrefsKeys::GamesPlayed, _gamesPlayed);
    PrefsHelper::SetInt(PrefsKeys::GamesWon, _gamesWon);
    PrefsHelper::SetInt(PrefsKeys::GamesLost, _gamesLost);
    PrefsHelper::SetInt(PrefsKeys::TricksDone, _tricksDone);
    PrefsHelper::SetInt(PrefsKeys::MetersDrove, _metersDrove);
    PrefsHelper::SetFloat(PrefsKeys::MaxSpeed, _maxSpeed);
    PrefsHelper::SetInt(PrefsKeys::Rating, _rating);
}

void PlayerStats::UpdateFromPrefs() {
    auto load = [](const char* key, int& field) {
        // A missing key leaves the field as it was instead of setting it to 0.
        if (PrefsHelper::HasKey(key)) field = PrefsHelper::GetInt(key);
    };
    load(PrefsKeys::CoinsEarned, _coinsEarned);
    load(PrefsKeys::GamesPlayed, _gamesPlayed);
    load(PrefsKeys::GamesWon, _gamesWon);
    load(PrefsKeys::GamesLost, _gamesLost);
    load(PrefsKeys::TricksDone, _tricksDone);
    load(PrefsKeys::MetersDrove, _metersDrove);
    if (PrefsHelper::HasKey(PrefsKeys::MaxSpeed)) _maxSpeed = PrefsHelper::GetFloat(PrefsKeys::MaxSpeed);
    load(PrefsKeys::Rating, _rating);
    OnStatsUpdated.Invoke();
}

void PlayerStats::DownloadStats(GetCallback callback) {
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) {
        if (callback) callback(std::nullopt);
        return;
    }
    // Taking a ticket lets a later post outdate this download. If the download has ticket 7 and a
    // post takes 8 and is answered first, nothing is kept any more, yet the older totals are still
    // ignored because 7 is not the newest.
    const int ticket = ++_totalsTicket;
    client->GetStats(_replies.Expect([this, ticket, callback = std::move(callback)](const std::string& text) {
        std::optional<StatsGetResponseDTO> reply = QuorExt::FromJson<StatsGetResponseDTO>(text);
        if (!reply) {
            engine::Debug::LogWarning("Stats: the statistics reply could not be read");
        } else if (reply->success && reply->stats && NothingKept() && ticket == _totalsTicket) {
            Sync(*reply->stats);
        }
        // The caller gets the reply even when its totals were not taken, and nothing when it could
        // not be read.
        if (callback) callback(reply);
    }));
}

}  // namespace mx
