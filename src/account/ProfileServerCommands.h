#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::web {
class WebRequest;
}

namespace mx {

// The one HTTP client of the backend: the account service (authorization, linking, service list,
// needed version) and the game service (everything else). One sender per endpoint; bodies arrive
// already serialized; the calls that need it carry the bearer token of the last authorization; every
// reply is handed back raw, whatever its status. Nothing is interpreted, retried or timed out here.
//
//   auto* client = ProfileServerCommands::Instance();
//   client->Auth(QuorExt::ToJson(body), [](const engine::web::WebRequest& r) { ... r.responseCode() ... });
//   client->SetToken(reply.accessToken);
//   client->GetCurrencies([](const std::string& text) { auto rec = QuorExt::FromJson<...>(text); });
//
// Both service bases must be HTTPS unless they are loopback hosts; a call to any other address is
// refused before sending (an error line, no callback). Main thread only: every call, every callback.
class ProfileServerCommands : public engine::MonoBehaviour {
public:
    // The finished request: responseCode() (0 when no HTTP answer came), text(), error(). It is
    // released when the callback returns; copy what is needed later.
    using RequestCallback = std::function<void(const engine::web::WebRequest&)>;
    // The reply text alone ("" when nothing came).
    using TextCallback = std::function<void(const std::string&)>;

    ProfileServerCommands() = default;
    ProfileServerCommands(const ProfileServerCommands&) = default;

    // The client of this run: the registered one, else one found in the loaded scenes, else one on a
    // new scene object kept across scene loads.
    static ProfileServerCommands* Instance();

    void Awake() override;

    // The game id that selects this game's entry in the service list.
    static inline std::string _gameServicesAppId = "korvo";
    // The game-service base address ("" until the service list has been read). Its first letter after
    // the underscore is the Cyrillic es, as the name has always been spelt.
    static inline std::string _сonnectionServerGame;
    static bool GameServiceNotAssigned();
    // Stores the address as the game-service base and raises GameServiceUrlRecieved, every time. An
    // address that could carry the token in the clear (plain HTTP to a host that is not loopback) is
    // refused with an error line: nothing changes and nothing is raised.
    static void AssignGameServiceUrl(const std::string& url);

    // The account-service base from the settings.
    static std::string AccountServiceBase();

    // Replaces the access token (nothing at start). The routines read it just before sending.
    void SetToken(std::optional<std::string> token);

    // ---- the generic routines; `parameters` starts with "?", `post_data` is the JSON body ----
    engine::Routine CallServerGetRequest(std::string url, RequestCallback callback, std::string parameters,
                                         bool authorized, bool debug);
    engine::Routine CallServerGetRequest(std::string url, TextCallback callback, std::string parameters,
                                         bool authorized, bool debug);
    engine::Routine CallServerPostRequest(std::string url, RequestCallback callback, std::string post_data,
                                          bool authorized, bool debug);
    engine::Routine CallServerPostRequest(std::string url, TextCallback callback, std::string post_data,
                                          bool authorized, bool debug);

    // ---- account service (no token) ----
    void Auth(std::string postData, RequestCallback successCallback);
    void AuthFB(std::string postData, RequestCallback successCallback);
    void AuthApple(std::string postData, RequestCallback successCallback);
    void AuthGoogle(std::string postData, RequestCallback successCallback);
    void LinkFB(std::string postData, RequestCallback successCallback);
    void LinkApple(std::string postData, RequestCallback successCallback);
    void LinkGoogle(std::string postData, RequestCallback successCallback);
    void GetServicesList(TextCallback callback);
    void GetVersion(TextCallback callback);

    // ---- game service: profile and economy (token) ----
    void GetProfile(TextCallback callback);
    void PostProfile(std::string postData, TextCallback callback);
    void GetPreferences(TextCallback callback);
    void PostPreferences(std::string postData, TextCallback callback);
    void PostPreferencesRemove(std::string postData, TextCallback callback);
    void GetCurrencies(TextCallback callback = {});
    void PostCurrencies(std::string postData, TextCallback callback);
    void PostTransactions(std::string postData, TextCallback callback);
    void GetCurrenciesFlush(TextCallback callback);
    void PostCurrenciesFlush(std::string postData, TextCallback callback);
    void GetStats(TextCallback callback);
    void PostStats(std::string postData, TextCallback callback);

    // ---- game service: the rest ----
    void GetLeaderboard(std::string parameters, TextCallback callback);
    // The token goes only when `authorized` is true.
    void GetTrophiesLeaderboard(std::string parameters, TextCallback callback, bool authorized);
    void PostLeaderboard(std::string postData, TextCallback callback);
    void GetRatingData(std::string parametres, TextCallback callback);
    // Not started here: the caller runs the routine on its own runner and may wait on it. It ends when
    // the callback has run, or when the request was dropped.
    engine::Routine GetReplay(std::string parameters, TextCallback callback);
    void PostReplay(std::string postData, TextCallback callback);
    void GetConfig(TextCallback callback);
    void GetServerStatus(RequestCallback successCallback);
    void GetNews(TextCallback successCallback);
    void SendMetrics(std::string postData, RequestCallback successCallback);
    void SendMail(std::string postData, RequestCallback successCallback);
    void SendVapID(std::string postData, RequestCallback successCallback);

    // ---- account-service paths ----
    static constexpr const char* _requestAuth = "/auth";
    static constexpr const char* _requestAuthFB = "/auth/facebook";
    static constexpr const char* _requestAuthApple = "/auth/apple";
    static constexpr const char* _requestAuthGoogle = "/auth/gsi";
    static constexpr const char* _requestLinkFB = "/link/facebook";
    static constexpr const char* _requestLinkApple = "/link/apple";
    static constexpr const char* _requestLinkGoogle = "/link/gsi";
    static constexpr const char* _gameServicesList = "/gs/list";
    static constexpr const char* _requestVersion = "/version";

private:
    // Game-service addresses: the current base followed by the path, joined as they are.
    static std::string _requestProfile();
    static std::string _requestPreferences();
    static std::string _requestPreferencesRemove();
    static std::string _requestCurrency();
    static std::string _requestCurrencyFlush();
    static std::string _requestTransactions();
    static std::string _requestStats();
    static std::string _requestLeaderboard();
    static std::string _requestTrophiesLeaderboard();
    static std::string _requestRankData();
    static std::string _requestReplay();
    static std::string _requestGonfig();
    static std::string _requestServerStatus();
    static std::string _requestNews();
    static std::string _requestMetrics();
    static std::string _requestSendMail();
    static std::string _requestSendVapID();

    static std::string Account(const char* path);

    // The routine bodies hold the client by checked reference, so a routine that outlives it (a
    // replay query run elsewhere) reads no freed memory: it finds no token and sends nothing.
    static engine::Routine GetRoutine(engine::Ref<ProfileServerCommands> self, std::string url,
                                      RequestCallback callback, std::string parameters, bool authorized, bool debug);
    static engine::Routine GetTextRoutine(engine::Ref<ProfileServerCommands> self, std::string url,
                                          TextCallback callback, std::string parameters, bool authorized, bool debug);
    static engine::Routine PostRoutine(engine::Ref<ProfileServerCommands> self, std::string url,
                                       RequestCallback callback, std::string post_data, bool authorized, bool debug);
    static engine::Routine PostTextRoutine(engine::Ref<ProfileServerCommands> self, std::string url,
                                           TextCallback callback, std::string post_data, bool authorized, bool debug);

    // The bearer header value, or nothing when no token is known (the call is then dropped).
    static std::optional<std::string> Bearer(const engine::Ref<ProfileServerCommands>& self);
    static void Deliver(const RequestCallback& callback, const engine::web::WebRequest& request);

    void Get(std::string url, TextCallback callback, std::string parameters, bool authorized, bool debug);
    void Get(std::string url, RequestCallback callback, std::string parameters, bool authorized, bool debug);
    void Post(std::string url, TextCallback callback, std::string postData, bool authorized, bool debug);
    void Post(std::string url, RequestCallback callback, std::string postData, bool authorized, bool debug);

    std::optional<std::string> _accessToken;
    static inline engine::Ref<ProfileServerCommands> _instance;
};

}  // namespace mx
