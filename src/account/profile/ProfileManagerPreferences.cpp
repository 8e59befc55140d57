// The profile manager's synced preference sets, their uploads, the profile upload and the comparison
// with the server's preferences that the login sync runs.
#include <charconv>
#include <exception>
#include <memory>
#include <set>

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "src/account/GameServiceQueries.h"
#include "src/account/GeoCountry.h"
#include "src/account/protocol/PreferencesPostDTO.h"
#include "src/account/protocol/ProfilePostDTO.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/protocol/RaceResultPost.h"
#include "src/account/customization/CustomizationServices.h"
#include "src/account/customization/ICustomizableStyle.h"
#include "src/account/profile/ILevelMenus.h"
#include "src/account/profile/ITrickCatalogue.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/AllServices.h"
#include "src/frame/EventManager.h"
#include "src/frame/Helper.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/QuorExt.h"

namespace mx {

namespace {

// The reply of a preferences post: only its success flag is read.
struct PreferencesPostReply {
    // Starts as false, so a reply that lacks the field can never count as a successful post.
    bool success = false;
};
MX_JSON_RECORD(PreferencesPostReply, success)

ITrickCatalogue* Tricks() {
    return AllServices::Container().Single<ITrickCatalogue>();
}
ILevelMenus* LevelMenus() {
    return AllServices::Container().Single<ILevelMenus>();
}

IBikeSelectorServerAdapter* ReadyBikeSelector() {
    // Null covers both a missing adapter and one that is not initialized yet, so callers need a
    // single test. The null check has to come first, because IsInitialize is called through the
    // pointer.
    IBikeSelectorServerAdapter* bikes = CustomizationServices::BikeSelectorServerAdapter();
    return bikes != nullptr && bikes->IsInitialize() ? bikes : nullptr;
}

ILevelMenus* ReadyLevelMenus() {
    ILevelMenus* menus = LevelMenus();
    return menus != nullptr && menus->IsInitialize() ? menus : nullptr;
}

// The list is gathered anew on each call and holds plain pointers it does not own. It is empty
// when the customizers' service is missing, so callers can loop over it without a check.
std::vector<ICustomiztionController*> ReadyCustomizers() {
    std::vector<ICustomiztionController*> ready;
    if (IAllCustomizators* all = CustomizationServices::AllCustomizators()) {
        for (ICustomiztionController* controller : all->GetCustomizers())
            if (controller != nullptr && controller->IsInitialize()) ready.push_back(controller);
    }
    return ready;
}

// Each entry whose key occurs more than once in the list, once per such entry.
void LogDuplicates(const std::vector<Preference>& list, const char* what) {
    std::map<std::string, int> counts;
    // Counting takes a full pass of its own, so the first occurrence is reported too: for the keys
    // a, b, a the second pass logs a twice and b not at all. The list itself is left as it was.
    for (const auto& p : list) ++counts[p.key];
    for (const auto& p : list)
        if (counts[p.key] > 1) engine::Debug::LogWarning(std::string(what) + ": " + p.key);
}

ProfileServerCommands* Client() {
    return ProfileServerCommands::Instance();
}

}  // namespace

// ---------------------------------------------------------------- the sets

void ProfileManager::UpdatePrefs(const Preference& pref) {
    // Only the set in memory changes here. The entry can go out with a later UploadPreferences
    // call that is not limited to bought keys.
    _profilePrefs.Add(pref, false);
}

void ProfileManager::UpdatePrefs(const std::vector<Preference>& prefs) {
    _profilePrefs.AddRange(prefs, false);
}

// A bought entry carries no value: the presence of its key is the whole record. That is why
// SetPlayerPrefs looks bought keys up directly instead of passing them through TakeDifferentValue,
// which ignores empty values.
void ProfileManager::UpdateBoughtPrefs(const std::string& key) {
    _boughtPrefs.Add(Preference(key, std::string()), false);
}

void ProfileManager::RemoveBoughtPrefs(const std::string& key) {
    _boughtPrefs.Remove(key);
}

// Rebuilds the set from what the scene's adapters report now. SetIntPref, SetFloatPref and
// SetStringPref compare the server's values with this set, so its content decides what counts as a
// difference.
void ProfileManager::SetupProfilePrefs() {
    _profilePrefs.Clear();
    // Until the customizers are updated their choices are left out, while bikes and animations are
    // still collected. SetPlayerPrefs has the same condition, so both sides of the comparison
    // cover the same sources.
    if (IsCustomizersUpdated) {
        for (ICustomiztionController* controller : ReadyCustomizers()) {
            _profilePrefs.AddRange(controller->GetPreferences(), true);
            for (ICustomizableItem* item : controller->ItemsForCustomize())
                if (item != nullptr) _profilePrefs.AddRange(item->GetPreferences(), true);
        }
    }
    if (IBikeSelectorServerAdapter* bikes = ReadyBikeSelector()) _profilePrefs.AddRange(bikes->GetPreferences(), true);
    // A scene without the animations adapter simply has no animation choices to sync.
    if (auto* animations = CustomizationServices::AdditionalAnimationsServerAdapter())
        _profilePrefs.AddRange(animations->GetPreferences(), true);
}

// Starts from an empty set, so a key added through UpdateBoughtPrefs survives a rebuild only if
// one of the sources below reports it as bought.
void ProfileManager::SetupBoughtPrefs() {
    _boughtPrefs.Clear();
    if (ITrickCatalogue* tricks = Tricks()) {
        for (const auto& tier : tricks->Tiers())
            if (tier.Bought) _boughtPrefs.Add(Preference(PrefsKeys::GetTierBought(tier.Name), std::string()), false);
        for (const auto& trick : tricks->Tricks())
            if (trick.Bought) _boughtPrefs.Add(Preference(PrefsKeys::GetTrickBought(trick.Name), std::string()), false);
    }
    if (IsCustomizersUpdated) {
        for (ICustomiztionController* controller : ReadyCustomizers()) {
            for (const auto& style : controller->GetCurrentStyleBoughtData())
                if (style.StyleLink != nullptr && style.StyleLink->IsBought())
                    _boughtPrefs.Add(Preference(style.StyleLink->GetBoughtKey(), std::string()), false);
        }
    }
    if (IBikeSelectorServerAdapter* bikes = ReadyBikeSelector())
        _boughtPrefs.AddRange(bikes->GetBoughtedBikes(), false);
    if (ILevelMenus* menus = ReadyLevelMenus()) _boughtPrefs.AddRange(menus->GetBoughtedPreferences(), false);
    // The one-time grant's mark travels as a bought key, so the account keeps it whatever the device loses.
    if (PrefsHelper::HasKey(PrefsKeys::FirstAddCoins))
        _boughtPrefs.Add(Preference(PrefsKeys::FirstAddCoins, std::string()), false);
}

// ---------------------------------------------------------------- uploads

void ProfileManager::SaveToServer() {
    // The preferences go out only from the callback of the profile upload, so the two posts run
    // one after the other. The lambda keeps the instance id instead of the pointer, because the
    // manager may be gone when the reply arrives; Alive then yields null and the second upload is
    // dropped.
    UploadProfile([id = GetInstanceID()](const std::string&) {
        if (ProfileManager* manager = Alive(id))
            manager->UploadPreferences([](const std::string&) { engine::Debug::Log("SaveToServer"); }, false);
    });
}

void ProfileManager::UploadPreferences(TextCallback callback, bool isOnlyBought) {
    std::vector<Preference> list = _boughtPrefs.GetNotUpdated();
    PreferenceTable profileSent;
    if (!isOnlyBought) {
        // The integer keys must join the set before the entries not yet uploaded are gathered on
        // the next line; added later, they would miss this post.
        for (const char* key : kSyncedIntKeys) _profilePrefs.AddIntPreference(key);
        std::vector<Preference> profile = _profilePrefs.GetNotUpdated();
        // Remembers what this request carries, so that OnPreferencesReply marks the posted entries
        // and not whatever the set holds by then. For an upload of bought keys only, the table
        // stays empty.
        profileSent = ProfilePreferences::ToTable(profile);
        list.insert(list.end(), profile.begin(), profile.end());
    }
    // Has to run before the list is moved into the body below. Duplicates are only logged; they
    // are still posted.
    LogDuplicates(list, "Duplicates On Request");
    PreferencesPostDTO body;
    body.preferences = std::move(list);
    const std::string encoded = QuorExt::ToJson(body);
    // Nothing has touched the bought set since the list was started from it, so this table
    // describes the same entries that were just encoded.
    PreferenceTable boughtSent = _boughtPrefs.GetNotUpdatedDictionary();

    ProfileServerCommands* client = Client();
    // Without a client nothing is posted, the callback is not called and the entries stay not
    // uploaded.
    if (client == nullptr) return;
    // The reply comes after this method has returned, so the lambda owns both tables and the
    // callback instead of referring to locals.
    client->PostPreferences(
        encoded, _uploads.Expect([this, profileSent = std::move(profileSent), boughtSent = std::move(boughtSent),
                                  callback = std::move(callback)](const std::string& text) {
            OnPreferencesReply(text, profileSent, boughtSent, callback);
        }));
}

void ProfileManager::OnPreferencesReply(const std::string& text, const PreferenceTable& profileSent,
                                        const PreferenceTable& boughtSent, const TextCallback& callback) {
    // A failed post leaves its entries not yet uploaded, so the next upload sends them again.
    const std::optional<PreferencesPostReply> reply = QuorExt::FromJson<PreferencesPostReply>(text);
    // A text that does not parse and a parsed reply without success are treated alike: neither set
    // is marked.
    if (reply && reply->success) {
        _profilePrefs.SyncUploaded(profileSent);
        _boughtPrefs.SyncUploaded(boughtSent);
    } else {
        engine::Debug::LogWarning("Profile: the preferences post failed; its entries stay not uploaded");
    }
    // The callback gets the raw text after success and failure alike, so a caller that cares about
    // the outcome must read it from the text.
    if (callback) callback(text);
}

void ProfileManager::UploadProfile(TextCallback callback) {
    StartCoroutine(UploadProfileRoutine(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the routine is suspended at the lookup.
engine::Routine ProfileManager::UploadProfileRoutine(TextCallback callback) {
    // The slot is shared by this routine and the lookup's callback, so it stays valid whichever of
    // them lasts longer. An empty optional inside it means that no location was delivered.
    auto geo = std::make_shared<std::optional<GeoData>>();
    // Built outside the co_await expression: GCC 12 mishandles a non-trivial temporary inside one.
    GeoCountry::GeoCallback onGeo = [geo](const GeoData& data) { *geo = data; };
    engine::Routine lookup = GeoCountry::GetGeoData(onGeo);
    co_await std::move(lookup);
    ProfilePostDTO body;
    // Read after the lookup has finished, so a nickname edited while it was running is the one
    // that is posted.
    body.nickname = Nickname;
    body.instagramLink = InstNickname.value_or(std::string());
    if (*geo) {
        // A missing or empty code leaves the earlier country in place: with Country at "DE" and an
        // empty code, "DE" is posted again. The city has no such fallback and is passed on as
        // received.
        if ((*geo)->CountryCode && !(*geo)->CountryCode->empty()) Country = *(*geo)->CountryCode;
        body.country = Country;
        body.city = (*geo)->City;
    } else {
        // The nicknames still reach the service; the country goes with a later upload.
        engine::Debug::LogWarning("Profile: no geolocation; the profile is posted without country and city");
    }
    ProfileServerCommands* client = Client();
    if (client == nullptr) co_return;
    client->PostProfile(QuorExt::ToJson(body), _uploads.Expect(std::move(callback)));
}

// An absent argument clears the stored name and does not mean "keep the old one": passing only a
// nickname saves an empty Instagram name. A caller changing one of them must pass the other as
// well.
void ProfileManager::EditNicknames(std::optional<std::string> nickname, std::optional<std::string> inst,
                                   bool isUpload) {
    Nickname = nickname.value_or(std::string());
    PrefsHelper::SetString(PrefsKeys::NicknameKey, Nickname);
    InstNickname = inst.value_or(std::string());
    PrefsHelper::SetString(PrefsKeys::InstNicknameKey, *InstNickname);
    if (isUpload) UploadProfile({});
    // Raised after both names are in the fields and in the stored preferences, so listeners read
    // the new values. It does not wait for the upload's reply.
    EventManager::Instance().Invoke(ProfileChanged());
}

void ProfileManager::DownloadLeaderboard() {
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    client->GetLeaderboard(GameServiceQueries::Leaderboard("TestTrack", 0, 0, 0, 0), [](const std::string&) {
        ProfileServerCommands* again = Client();
        if (again == nullptr) return;
        RaceResultPost result;
        result.trackType = 0;
        result.trackId = "TestTrack";
        result.division = 0;
        result.score = 1200;
        result.time = 25.0f;
        again->PostLeaderboard(QuorExt::ToJson(result), [](const std::string&) {});
    });
}

// ---------------------------------------------------------------- comparison with the server

bool ProfileManager::SetPlayerPrefs(const std::vector<Preference>& serverPrefs) {
    // A working copy that shrinks as keys are claimed: each step takes out the entries it handles,
    // so a later step cannot apply them again. The caller's list is not changed.
    PreferenceTable table = ProfilePreferences::ToTable(serverPrefs);
    bool needReload = false;

    if (ITrickCatalogue* tricks = Tricks()) {
        for (const auto& tier : tricks->Tiers()) {
            const auto it = table.find(PrefsKeys::GetTierBought(tier.Name));
            // A tier the server does not list is skipped, so a local purchase is never revoked
            // here. The same holds for the tricks below.
            if (it == table.end()) continue;
            // The reload flag is raised only when the catalogue reports true, yet the key is taken
            // out of the table either way.
            if (tricks->SetTierBought(tier.Name)) needReload = true;
            table.erase(it);
        }
        for (const auto& trick : tricks->Tricks()) {
            const auto it = table.find(PrefsKeys::GetTrickBought(trick.Name));
            if (it == table.end()) continue;
            if (tricks->SetTrickBought(trick.Name)) needReload = true;
            table.erase(it);
        }
    }
    for (const char* key : kSyncedIntKeys) SetIntPref(needReload, table, key);
    // The account had its first coins: the install must not grant them again. Nothing in the scene shows
    // the mark, so it needs no reload.
    if (const auto it = table.find(PrefsKeys::FirstAddCoins); it != table.end()) {
        // A mark that already exists keeps its value; only its absence is filled in.
        if (!PrefsHelper::HasKey(PrefsKeys::FirstAddCoins)) PrefsHelper::SetInt(PrefsKeys::FirstAddCoins, 1);
        table.erase(it);
    }

    if (IsCustomizersUpdated) {
        for (ICustomiztionController* controller : ReadyCustomizers()) {
            // Purchases and choices share one flag and one table across all controllers, so a
            // single difference anywhere is enough to ask for a reload.
            SyncCustomizeBought(needReload, table, *controller);
            SetPreferences(needReload, table, controller->GetPreferences());
            for (ICustomizableItem* item : controller->ItemsForCustomize())
                if (item != nullptr) SetPreferences(needReload, table, item->GetPreferences());
        }
    }
    if (IBikeSelectorServerAdapter* bikes = ReadyBikeSelector()) {
        bikes->SyncBought(needReload, table);
        SetPreferences(needReload, table, bikes->GetPreferences());
    }
    if (ILevelMenus* menus = ReadyLevelMenus()) menus->SyncBought(needReload, table);
    if (auto* animations = CustomizationServices::AdditionalAnimationsServerAdapter())
        SetPreferences(needReload, table, animations->GetPreferences());
    // Keys still in the table belong to nothing in this scene.
    return needReload;
}

namespace {

// The server's value of the key when it is in the table and differs from the local one; the key is
// taken out of the table in every case. A null (empty) server value is never a difference.
std::optional<std::string> TakeDifferentValue(PreferenceTable& table, const std::string& key,
                                              const ProfilePreferences& local) {
    const auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    // The value is moved out first, because erasing the entry destroys it.
    std::string server = std::move(it->second);
    table.erase(it);
    if (server.empty()) return std::nullopt;
    const std::optional<std::string> mine = local.GetValue(key);
    // The comparison is by text. A key the local set does not know counts as different, so with
    // the server at "3" a local "3" gives nothing, while a local "2" or no entry gives "3".
    if (mine && *mine == server) return std::nullopt;
    return server;
}

}  // namespace

void ProfileManager::SetIntPref(bool& needReload, PreferenceTable& table, const std::string& key) {
    const std::optional<std::string> server = TakeDifferentValue(table, key, _profilePrefs);
    if (!server) return;
    int value = 0;
    const char* end = server->data() + server->size();
    // The whole text must be consumed: "12" gives 12, "12.5" stops at the point and is refused,
    // and "99999999999" is out of range. A refused value raises no reload, and its key has already
    // left the table.
    const auto [at, error] = std::from_chars(server->data(), end, value);
    if (error != std::errc() || at != end) {
        // Not a 32-bit integer: the local value stays and the sync goes on.
        engine::Debug::LogError("Profile: the server's value of " + key + " is not an integer; kept the local one");
        return;
    }
    // Writes to the stored preferences only; _profilePrefs still holds the old value after this
    // call.
    PrefsHelper::SetInt(key, value);
    needReload = true;
}

// As the difference is judged by text before parsing, "1.0" against a local "1" is written and
// asks for a reload although the numbers are equal.
void ProfileManager::SetFloatPref(bool& needReload, PreferenceTable& table, const std::string& key) {
    const std::optional<std::string> server = TakeDifferentValue(table, key, _profilePrefs);
    if (!server) return;
    PrefsHelper::SetFloat(key, Helper::ExtParse(std::string_view(*server)));
    needReload = true;
}

// An empty server string never gets this far, so the server cannot blank a local string through
// this path.
void ProfileManager::SetStringPref(bool& needReload, PreferenceTable& table, const std::string& key) {
    const std::optional<std::string> server = TakeDifferentValue(table, key, _profilePrefs);
    if (!server) return;
    PrefsHelper::SetString(key, *server);
    needReload = true;
}

// Only the key and type of each entry are used; the local value comes from _profilePrefs, not from
// the entry.
void ProfileManager::SetPreferences(bool& needReload, PreferenceTable& table, const std::vector<Preference>& prefs) {
    for (const auto& pref : prefs) {
        // An entry without a type is passed over, and its key stays in the table.
        if (!pref.Type) continue;
        switch (*pref.Type) {
            case PreferenceType::String:
                SetStringPref(needReload, table, pref.key);
                break;
            case PreferenceType::Float:
                SetFloatPref(needReload, table, pref.key);
                break;
            case PreferenceType::Int:
                SetIntPref(needReload, table, pref.key);
                break;
        }
    }
}

// Ownership only grows here: a style bought locally but absent from the table keeps its state. A
// style already bought just has its key taken out, without raising the flag.
void ProfileManager::SyncCustomizeBought(bool& hasChanged, PreferenceTable& table,
                                         ICustomiztionController& controller) {
    for (const auto& style : controller.GetCurrentStyleBoughtData()) {
        if (style.StyleLink == nullptr) continue;
        const auto it = table.find(style.StyleLink->GetBoughtKey());
        if (it == table.end()) continue;
        if (!style.StyleLink->IsBought()) {
            style.StyleLink->SetBought(false);
            hasChanged = true;
        }
        table.erase(it);
    }
}

}  // namespace mx
