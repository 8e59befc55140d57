/*
 * Stores and finds the fastest replay per division, track and bike. One key built from the three
 * ids names both the replay file and the preference that holds its time, so the two must be
 * written and read with the same ids. Saving compares against the stored time, gathers the rider's
 * and bike's customization from the services, writes the file and then the time. Reading goes from
 * ids to path to decoded record, and the search across bikes compares the stored times without
 * opening a file.
 */
#include "src/replays/BestReplay.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/Files.h"
#include "engine/storage/SafePath.h"
#include "src/frame/Helper.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/QuorExt.h"
#include "src/frame/Singleton.h"
#include "src/frame/AllServices.h"
#include "src/replays/IBikeCatalog.h"
#include "src/replays/IPlayerRig.h"
#include "src/account/profile/IUserIdSource.h"

namespace mx {

namespace fs = std::filesystem;
using engine::storage::Files;
using engine::storage::SafePath;

BestReplay* BestReplay::Instance() {
    if (BestReplay* held = _instance.Get()) return held;
    if (BestReplay* found = engine::Object::FindObjectOfType<BestReplay>()) {
        // Registering the found object here lets later calls skip the scene search, even if its
        // own Awake has not run yet.
        _instance = found;
        return found;
    }
    engine::GameObject* host = engine::GameObject::Create("BestReplay");
    if (host == nullptr) return nullptr;
    host->AddComponent<BestReplay>();  // registers itself when it wakes
    // The registered object is returned, not the component just added, because Awake decides which
    // one is kept.
    return _instance.Get();
}

void BestReplay::Awake() {
    Singleton<>::AwakeUndestroyableOrDestroyComponent(_instance, this);
}

std::string BestReplay::GetBestReplayKey(std::string_view divisionId, std::string_view trackId,
                                         std::string_view bikeId) {
    std::string key = "BestReplay_";
    key.append(divisionId).append("_").append(trackId).append("_").append(bikeId);
    return key;
}

bool BestReplay::IdsArePlain(std::string_view divisionId, std::string_view trackId, std::string_view bikeId) {
    // The key is one file name: an id with a separator, a NUL or a dot segment would take it elsewhere.
    if (SafePath::IsSafeName(divisionId) && SafePath::IsSafeName(trackId) && SafePath::IsSafeName(bikeId)) return true;
    engine::Debug::LogError("BestReplay: refused the ids division '" + std::string(divisionId) + "', track '" +
                            std::string(trackId) + "', bike '" + std::string(bikeId) +
                            "': each must be a plain file name");
    return false;
}

// Two steps can refuse: the ids are checked one by one first, then each join of folder and file
// name can fail too. Both give an empty result, so callers need a single test.
std::optional<fs::path> BestReplay::GetBestReplayFullPath(std::string_view divisionId, std::string_view trackId,
                                                          std::string_view bikeId) {
    if (!IdsArePlain(divisionId, trackId, bikeId)) return std::nullopt;
    const auto folder = SafePath::JoinName(fs::path(engine::Application::persistentDataPath()), kFolder);
    if (!folder) return std::nullopt;
    return SafePath::JoinName(*folder, GetBestReplayKey(divisionId, trackId, bikeId) + ".json");
}

// The -1 default marks a run that was never stored. SaveBestReplay takes it as no time to beat,
// and GetBestBikeId skips it.
float BestReplay::GetBestTime(std::string_view divisionId, std::string_view trackId, std::string_view bikeId) const {
    return PrefsHelper::GetFloat(GetBestReplayKey(divisionId, trackId, bikeId) + "_Time", -1.0f);
}

// Writes without comparing, so a slower time would replace a faster one; SaveBestReplay makes the
// comparison before it calls this.
void BestReplay::SetBestTime(std::string_view divisionId, std::string_view trackId, std::string_view bikeId,
                             float bestTime) {
    PrefsHelper::SetFloat(GetBestReplayKey(divisionId, trackId, bikeId) + "_Time", bestTime);
}

std::optional<ReplayObject> BestReplay::SaveBestReplay(std::string_view divisionId, std::string_view trackId,
                                                       std::string_view bikeId, float replayTime,
                                                       std::string_view compressJson) {
    // The write below takes the folder and key directly and does not pass through
    // GetBestReplayFullPath, so the ids have to be checked here as well.
    if (!IdsArePlain(divisionId, trackId, bikeId)) return std::nullopt;
    const float best = GetBestTime(divisionId, trackId, bikeId);
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (!(replayTime > 0.0f)) return std::nullopt;
    // With 61.3 stored, a run of 61.3 is dropped and one of 61.2 goes on; with -1 stored, any
    // positive time goes on.
    if (best >= 0.0f && !(best > replayTime)) return std::nullopt;

    ReplayObject record;
    record.encodedReplay = std::string(compressJson);
    AllServices& services = AllServices::Container();
    if (const IPlayerRig* rig = services.Single<IPlayerRig>()) {
        record.playerCustomization = GetCustomizePrefs(rig->RiderCustomizeController());
        record.vehicleCustomization = GetCustomizePrefs(rig->BikeCustomizeController());
    }
    // Set after the controller's preferences, which replace the whole map, so the record names the
    // bike of this run even if those preferences carry another value under the same key.
    record.vehicleCustomization[PrefsKeys::AppliedBike] = std::string(bikeId);
    if (const IUserIdSource* users = services.Single<IUserIdSource>()) {
        // Without a user source or a signed id the record is still saved, with playerUserId left
        // at its default.
        if (const auto userId = users->UserId()) record.playerUserId = std::to_string(*userId);
    }

    const std::string key = GetBestReplayKey(divisionId, trackId, bikeId);
    // The file goes first. If the time were stored before a write that then failed, later runs
    // would be measured against a time whose replay was never saved.
    if (!Helper::WriteJson(kFolder, key, QuorExt::ToJson(record), false)) {
        engine::Debug::LogError("BestReplay: could not write the best replay " + key);
        return std::nullopt;
    }
    SetBestTime(divisionId, trackId, bikeId, replayTime);
    return record;
}

std::optional<ReplayObject> BestReplay::GetBestReplay(std::string_view divisionId, std::string_view trackId,
                                                      std::string_view bikeId) const {
    const auto path = GetBestReplayFullPath(divisionId, trackId, bikeId);
    if (!path) return std::nullopt;
    engine::Debug::Log("GetBestReplay " + path->string());
    if (!Files::FileExists(*path)) return std::nullopt;
    const auto text = Files::ReadAllText(*path);
    if (!text) return std::nullopt;
    return QuorExt::FromJson<ReplayObject>(*text);
}

// The first bike is the starting candidate even without a time. For times -1, 62, 61, 61 the
// choice moves to the second bike, then the third, and stays there because an equal time does not
// replace it.
std::optional<std::string> BestReplay::GetBestBikeId(std::string_view divisionId, std::string_view trackId) const {
    const std::vector<std::string> bikes = bikesId();
    if (bikes.empty()) return std::nullopt;
    std::string kept = bikes.front();
    float keptTime = GetBestTime(divisionId, trackId, kept);
    for (std::size_t i = 1; i < bikes.size(); ++i) {
        const float time = GetBestTime(divisionId, trackId, bikes[i]);
        if (time > 0.0f && (keptTime < 0.0f || time < keptTime)) {
            kept = bikes[i];
            keptTime = time;
        }
    }
    return kept;
}

// When no bike has a time this looks up the first bike's file, and a missing file gives an empty
// result.
std::optional<ReplayObject> BestReplay::GetBestReplayEver(std::string_view divisionId, std::string_view trackId) const {
    const auto bike = GetBestBikeId(divisionId, trackId);
    if (!bike) return std::nullopt;
    return GetBestReplay(divisionId, trackId, *bike);
}

std::map<std::string, std::string> BestReplay::GetCustomizePrefs(const ICustomizePrefsSource* customizeController) {
    std::map<std::string, std::string> prefs;
    if (customizeController == nullptr) return prefs;
    auto add = [&prefs](const std::vector<Preference>& list) {
        for (const Preference& p : list) {
            // emplace leaves an existing entry untouched, so the order of the calls below sets the
            // priority: the controller's own preferences win over its items'.
            if (!prefs.emplace(p.key, p.value).second) {
                engine::Debug::LogWarning("BestReplay: the customization key " + p.key +
                                          " came twice; the first is kept");
            }
        }
    };
    add(customizeController->GetPreferences());
    for (const auto& item : customizeController->GetItemsPreferences()) add(item);
    return prefs;
}

// A missing catalogue looks like an empty garage, which GetBestBikeId answers with no bike.
std::vector<std::string> BestReplay::bikesId() {
    const IBikeCatalog* catalogue = AllServices::Container().Single<IBikeCatalog>();
    return catalogue != nullptr ? catalogue->bikesId() : std::vector<std::string>{};
}

}  // namespace mx
