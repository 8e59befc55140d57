#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/account/protocol/ReplayObject.h"
#include "src/replays/ICustomizePrefsSource.h"

namespace mx {

// The player's own fastest "MX" or "SX" run per division, track and bike, kept on the device so
// practices can race against it. No state of its own: the best time lives in the preference store
// under the record key + "_Time" (-1 when absent), the record as the JSON of a ReplayObject in
// <persistent data>/BestReplay/<record key>.json. Ids are the division id as decimal text, the level
// name and the bike id. Track and bike ids that would make the file name leave that folder are
// refused (logged; nothing saved, nothing read). Main thread only.
//
//   if (auto saved = BestReplay::Instance()->SaveBestReplay("2", "T1", "1975", 61.3f, replayText)) ...
class BestReplay : public engine::MonoBehaviour {
public:
    BestReplay() = default;
    BestReplay(const BestReplay&) = default;

    // The registered one; else one found in the loaded scenes; else one on a new scene object.
    static BestReplay* Instance();
    // The first to wake is kept across scene loads; a later copy destroys itself.
    void Awake() override;

    // "BestReplay_" + divisionId + "_" + trackId + "_" + bikeId.
    static std::string GetBestReplayKey(std::string_view divisionId, std::string_view trackId, std::string_view bikeId);
    // The record file, or nothing (logged) when an id is not a plain name.
    static std::optional<std::filesystem::path> GetBestReplayFullPath(std::string_view divisionId,
                                                                      std::string_view trackId,
                                                                      std::string_view bikeId);

    float GetBestTime(std::string_view divisionId, std::string_view trackId, std::string_view bikeId) const;
    void SetBestTime(std::string_view divisionId, std::string_view trackId, std::string_view bikeId, float bestTime);

    // Keeps the run when its time is above 0 and below the stored best (an equal time keeps the old
    // one): writes the file, then the time. Gives the new record, or nothing when the run was not
    // kept or the file could not be written (the time is then left as it was).
    std::optional<ReplayObject> SaveBestReplay(std::string_view divisionId, std::string_view trackId,
                                               std::string_view bikeId, float replayTime,
                                               std::string_view compressJson);

    // The stored record, or nothing when the file is missing, unreadable or does not decode.
    std::optional<ReplayObject> GetBestReplay(std::string_view divisionId, std::string_view trackId,
                                              std::string_view bikeId) const;
    // The bike with the smallest positive best time, ties to the earlier bike; the first bike when none
    // has one; nothing for an empty bike list.
    std::optional<std::string> GetBestBikeId(std::string_view divisionId, std::string_view trackId) const;
    std::optional<ReplayObject> GetBestReplayEver(std::string_view divisionId, std::string_view trackId) const;

    // One controller's synced preferences (its own, then its items' in order) as key to value; the
    // first of repeated keys is kept. Empty for a missing controller.
    static std::map<std::string, std::string> GetCustomizePrefs(const ICustomizePrefsSource* customizeController);
    // The garage's bike ids.
    static std::vector<std::string> bikesId();

    static constexpr const char* kFolder = "BestReplay";

private:
    static bool IdsArePlain(std::string_view divisionId, std::string_view trackId, std::string_view bikeId);

    static inline engine::Ref<BestReplay> _instance;
};

}  // namespace mx
