/*
 * Keeps the profile manager alive for the run, ties it to the sign-in events, and fetches the
 * service list and the news. Awake loads the names and statistics and asks for the list; Start
 * adds the listeners that OnDestroy takes off again. The list's reply supplies the address the
 * login flow waits for, and _serviceList tells that flow whether to ask again. Text replies carry
 * only an instance id and come back through Alive, so one that arrives after OnDestroy is dropped.
 */
#include "src/account/profile/ProfileManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/account/GeoCountry.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/profile/ILoginSync.h"
#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/ProfileManagerSupport.h"
#include "src/frame/AllServices.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"

namespace mx {

using namespace profile_support;

// ---------------------------------------------------------------- lifecycle

void ProfileManager::Awake() {
    // Kept across scene loads: a copy found in a scene becomes the run's one too.
    engine::Object::DontDestroyOnLoad(gameObject());
    // Alive finds the manager through this entry, so it has to exist before the first request
    // below goes out.
    _live[GetInstanceID()] = this;
    SetNicknames();
    Guarded("Profile: loading the statistics", [&] { _playerStats.UpdateFromPrefs(); });
    RequestServicesList();
    engine::Ref<ProfileManager> self(this);
    StartCoroutine(GeoCountry::GetGeoData([self](const GeoData& data) {
        ProfileManager* manager = self.Get();
        if (manager != nullptr && HasText(data.CountryCode)) manager->Country = *data.CountryCode;
    }));
}

void ProfileManager::Start() {
    if (IProfileSocial* social = Social()) {
        social->LoggedInToFB().Add(this, &ProfileManager::OnLogginInToFB);
        social->CancelLoginEvent().Add(this, &ProfileManager::CancelLogin);
        social->LoggedInToApple().Add(this, &ProfileManager::OnLogginInToApple);
        social->LoggedInToGoogle().Add(this, &ProfileManager::OnLogginInToGoogle);
        // Remembered so that OnDestroy removes the four handlers only if they were added here.
        _subscribed = true;
    } else {
        engine::Debug::LogWarning("Profile: no social sign-in registered; social links are not heard");
    }
    EventManager::Instance().AddListener<AutorizationProcessComplete>(this, &ProfileManager::CheckNews);
}

void ProfileManager::OnDestroy() {
    if (_subscribed) {
        if (IProfileSocial* social = Social()) {
            social->LoggedInToFB().Remove(this, &ProfileManager::OnLogginInToFB);
            social->CancelLoginEvent().Remove(this, &ProfileManager::CancelLogin);
            social->LoggedInToApple().Remove(this, &ProfileManager::OnLogginInToApple);
            social->LoggedInToGoogle().Remove(this, &ProfileManager::OnLogginInToGoogle);
        }
    }
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(this, &ProfileManager::CheckNews);
    _live.erase(GetInstanceID());
    Singleton<ProfileManager>::OnDestroy();
}

// ---------------------------------------------------------------- the service list

void ProfileManager::RequestServicesList() {
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    // Set only once there is a client to ask. While it is Pending, AwaitGSList just waits; without
    // a client the old state stays and AwaitGSList asks again.
    _serviceList = ListState::Pending;
    client->GetServicesList([id = GetInstanceID()](const std::string& text) {
        if (ProfileManager* manager = Alive(id)) {
            Guarded("Profile: reading the service list", [&] { manager->OnServicesList(text); });
        }
    });
}

void ProfileManager::OnServicesList(const std::string& text) {
    // Failed is assumed first, so each early return below leaves a state that makes AwaitGSList
    // ask again. Only an address that was really assigned turns it into Done.
    _serviceList = ListState::Failed;
    std::optional<GameServicesResponse> list = QuorExt::FromJson<GameServicesResponse>(text);
    if (!list) {
        engine::Debug::LogError("Profile: the service list could not be read");
        return;
    }
    _gameServicesResponse = *list;
    std::optional<std::string> url = list->GameServiceUrl(ProfileServerCommands::_gameServicesAppId);
    if (!url) {
        engine::Debug::LogError("Profile: the service list has no game service for \"" +
                                ProfileServerCommands::_gameServicesAppId + "\"");
        return;
    }
    ProfileServerCommands::AssignGameServiceUrl(*url);
    if (!ProfileServerCommands::GameServiceNotAssigned()) _serviceList = ListState::Done;
}

// ---------------------------------------------------------------- news

void ProfileManager::CheckNews(const AutorizationProcessComplete&) {
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    client->GetNews([id = GetInstanceID()](const std::string& text) {
        if (ProfileManager* manager = Alive(id)) Guarded("Profile: reading the news", [&] { manager->OnNews(text); });
    });
}

void ProfileManager::OnNews(const std::string& text) {
    std::optional<NewsArray> news = QuorExt::FromJson<NewsArray>(text);
    if (!news || !news->success || news->news.empty()) return;
    // The first entry's id stands for the whole list. With "57" stored, a list that begins with 57
    // is not shown again, while one that begins with 58 is shown and "58" is stored.
    const std::string firstId = std::to_string(news->news.front().id);
    if (PrefsHelper::HasKey(kLastNewsKey) && PrefsHelper::GetString(kLastNewsKey) == firstId) return;
    // Kept only for a list not seen before. After an already seen one _news stays as it was, and
    // ShowNews asks the service if that is empty.
    _news = *news;
    if (IProfileSocial* social = Social()) social->ShowNews(*_news);
    PrefsHelper::SetString(kLastNewsKey, firstId);
}

void ProfileManager::ShowNews() {
    IProfileSocial* social = Social();
    if (_news && !_news->news.empty()) {
        if (social != nullptr) social->ShowNews(*_news);
        return;
    }
    // Opens the screen at once, with an empty list if need be; the reply then shows it again with
    // its content.
    if (social != nullptr) social->ShowNews(_news.value_or(NewsArray{}));
    ProfileServerCommands* client = Client();
    if (client == nullptr) return;
    client->GetNews([id = GetInstanceID()](const std::string& text) {
        if (ProfileManager* manager = Alive(id)) {
            Guarded("Profile: reading the news", [&] { manager->OnShowNewsReply(text); });
        }
    });
}

void ProfileManager::OnShowNewsReply(const std::string& text) {
    std::optional<NewsArray> news = QuorExt::FromJson<NewsArray>(text);
    // The player asked for this list, so unlike in OnNews an empty or already seen one is shown
    // too.
    if (!news || !news->success) return;
    _news = *news;
    if (IProfileSocial* social = Social()) social->ShowNews(*_news);
    // Counts the list as seen, so the check after the next authorization does not bring it up
    // again.
    if (!_news->news.empty()) PrefsHelper::SetString(kLastNewsKey, std::to_string(_news->news.front().id));
}

// ---------------------------------------------------------------- services

ProfileManager* ProfileManager::Alive(int instanceId) {
    const auto it = _live.find(instanceId);
    // Null comes from a missing entry as well as from a Ref whose object is gone.
    return it == _live.end() ? nullptr : it->second.Get();
}

ILoginSync* ProfileManager::LoginSync() {
    return AllServices::Container().Single<ILoginSync>();
}

IProfileSocial* ProfileManager::Social() {
    return AllServices::Container().Single<IProfileSocial>();
}

}  // namespace mx
