/*
 * Sends HTTP calls to the account service and the game service and hands the replies to callbacks.
 * A sender picks the path and the two flags, authorized and debug, and Get or Post starts a
 * routine on this component. The routine adds the bearer token if asked, checks the address with
 * TransportPolicy, waits for the transfer and delivers the request or its text. The game-service
 * address and the access token are shared state, and both must be set before an authorized
 * game-service call can go out. A call stopped before sending never reaches its callback.
 */
#include "src/account/ProfileServerCommands.h"

#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/web/WebRequest.h"
#include "src/account/BackendSettings.h"
#include "src/account/TransportPolicy.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/QuorExt.h"
#include "src/frame/Singleton.h"

namespace mx {

using engine::web::WebRequest;

namespace {

// What the debug line shows of a finished GET: never its headers, which hold the bearer token.
std::string FinishedRequestText(const WebRequest& request) {
    engine::json::Json json = engine::json::Json::object();
    json["url"] = request.url();
    json["responseCode"] = request.responseCode();
    // The reply's size only: a profile reply carries the player's nickname, country and city.
    json["bytes"] = request.text().size();
    return engine::json::JsonWriter::Write(json);
}

}  // namespace

// Tries the held reference, then a component already in the scene, then a new host object. The
// result is null when none of these works, so callers test it.
ProfileServerCommands* ProfileServerCommands::Instance() {
    if (ProfileServerCommands* held = _instance.Get()) return held;
    if (auto* found = engine::Object::FindObjectOfType<ProfileServerCommands>()) {
        // The slot is tested again because Awake works on it too; one that is already filled is
        // not overwritten.
        if (_instance.Get() == nullptr) _instance = found;
        return _instance.Get();
    }
    engine::GameObject* host = engine::GameObject::Create("ProfileServerCommands");
    if (host == nullptr) return nullptr;
    auto* created = host->AddComponent<ProfileServerCommands>();
    // The new host is marked to survive scene loads here only if this call fills the slot.
    // Otherwise the component already in the slot is returned.
    if (_instance.Get() == nullptr && created != nullptr) {
        _instance = created;
        engine::Object::DontDestroyOnLoad(host);
    }
    return _instance.Get();
}

void ProfileServerCommands::Awake() {
    // Uses the same slot as Instance(), so a component placed in a scene and one made on demand
    // are settled against each other.
    Singleton<>::AwakeUndestroyableOrDestroyComponent(_instance, this);
}

bool ProfileServerCommands::GameServiceNotAssigned() {
    // An empty base is the only sign of "not assigned"; the path helpers do not test it and would
    // then return just "/profile" and the like.
    return _сonnectionServerGame.empty();
}

// A refused address changes nothing: the earlier value stays and no event is raised.
void ProfileServerCommands::AssignGameServiceUrl(const std::string& url) {
    std::string reason;
    if (!TransportPolicy::AllowsCredentials(url, &reason)) {
        engine::Debug::LogError("Game-service address refused (" + reason + "); the game service stays unassigned");
        return;
    }
    // Stored before the event goes out, so a listener can call the game service from its handler.
    _сonnectionServerGame = url;
    EventManager::Instance().Invoke(GameServiceUrlRecieved(url));
}

std::string ProfileServerCommands::AccountServiceBase() {
    return BackendSettings::Current().AccountServiceBase();
}

// An empty optional takes the token away. Authorized routines that have not yet read it then end
// without sending; those already sent are not affected.
void ProfileServerCommands::SetToken(std::optional<std::string> token) {
    _accessToken = std::move(token);
}

// ---- paths ----

std::string ProfileServerCommands::Account(const char* path) {
    return AccountServiceBase() + path;
}

// The game-service paths are functions, not constants, because their base is known only after
// AssignGameServiceUrl.
std::string ProfileServerCommands::_requestProfile() {
    return _сonnectionServerGame + "/profile";
}
std::string ProfileServerCommands::_requestPreferences() {
    return _сonnectionServerGame + "/preferences";
}
std::string ProfileServerCommands::_requestPreferencesRemove() {
    return _сonnectionServerGame + "/preferences/remove";
}
std::string ProfileServerCommands::_requestCurrency() {
    return _сonnectionServerGame + "/currency";
}
std::string ProfileServerCommands::_requestCurrencyFlush() {
    return _сonnectionServerGame + "/currency/flush";
}
std::string ProfileServerCommands::_requestTransactions() {
    return _сonnectionServerGame + "/transactions/currency";
}
std::string ProfileServerCommands::_requestStats() {
    return _сonnectionServerGame + "/stats";
}
std::string ProfileServerCommands::_requestLeaderboard() {
    return _сonnectionServerGame + "/leaderboard";
}
std::string ProfileServerCommands::_requestTrophiesLeaderboard() {
    return _сonnectionServerGame + "/leaderboard/trophies";
}
std::string ProfileServerCommands::_requestRankData() {
    return _сonnectionServerGame + "/ranking";
}
std::string ProfileServerCommands::_requestReplay() {
    return _сonnectionServerGame + "/replay";
}
std::string ProfileServerCommands::_requestGonfig() {
    return _сonnectionServerGame + "/config";
}
std::string ProfileServerCommands::_requestServerStatus() {
    return _сonnectionServerGame + "/status";
}
std::string ProfileServerCommands::_requestNews() {
    return _сonnectionServerGame + "/news";
}
std::string ProfileServerCommands::_requestMetrics() {
    return _сonnectionServerGame + "/metrics";
}
std::string ProfileServerCommands::_requestSendMail() {
    return _сonnectionServerGame + "/email";
}
std::string ProfileServerCommands::_requestSendVapID() {
    return _сonnectionServerGame + "/push_id";
}

// ---- routines ----

std::optional<std::string> ProfileServerCommands::Bearer(const engine::Ref<ProfileServerCommands>& self) {
    // Gives nothing both when the component is gone and when no token is set; the routines treat
    // the two alike.
    const ProfileServerCommands* client = self.Get();
    if (client == nullptr || !client->_accessToken) return std::nullopt;
    return "Bearer " + *client->_accessToken;
}

// Does not look at the result: a failed transfer or an error status is delivered like a good
// reply, so the callback has to check the request itself.
void ProfileServerCommands::Deliver(const RequestCallback& callback, const WebRequest& request) {
    if (!callback) return;
    // A caller's fault ends here, logged, and never reaches the loop or the other requests.
    try {
        callback(request);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, "backend reply callback");
    } catch (...) {
        engine::Debug::LogError("backend reply callback failed with an unknown fault");
    }
}

// Takes its arguments by value and the client as a reference that can turn empty, because the
// routine may be suspended for a long time. After the send it no longer uses the client, so a
// reply is delivered even if the component has gone.
engine::Routine ProfileServerCommands::GetRoutine(engine::Ref<ProfileServerCommands> self, std::string url,
                                                  RequestCallback callback, std::string parameters, bool authorized,
                                                  bool debug) {
    // Plain joining: ".../leaderboard" and "?trackId=a" make the address, so the parameters must
    // start with "?" or be empty.
    const std::string address = url + parameters;
    std::shared_ptr<WebRequest> request = WebRequest::Get(address);
    request->SetRequestHeader("Content-Type", "application/json");
    if (authorized) {
        // Read now, not when the sender was called; no token yet means the call is dropped unanswered.
        std::optional<std::string> bearer = Bearer(self);
        if (!bearer) co_return;
        request->SetRequestHeader("Authorization", *bearer);
    }
    engine::Debug::Log(url);
    std::string refused;
    // Checked for calls without a token too, and on the full address. Account-service addresses
    // come from the settings and have not passed the check in AssignGameServiceUrl.
    if (!TransportPolicy::AllowsCredentials(address, &refused)) {
        engine::Debug::LogError("request.error: " + refused);
        // The caller learns of the refusal from the log alone, because the callback is not run.
        co_return;
    }
    co_await request->SendWebRequest();
    // Logged before delivery, so the line is there even when the callback throws.
    if (debug) QuorExt::Log(FinishedRequestText(*request), "request.ToJson()");
    Deliver(callback, *request);
}

engine::Routine ProfileServerCommands::GetTextRoutine(engine::Ref<ProfileServerCommands> self, std::string url,
                                                      TextCallback callback, std::string parameters, bool authorized,
                                                      bool debug) {
    // Built as a local first: GCC 12 destroys a temporary made inside a co_await operand twice.
    RequestCallback onReply = [callback = std::move(callback)](const WebRequest& request) {
        // Deliver sees only this wrapper, which is never empty, so an empty text callback has to
        // be caught here. The text is passed on whatever the status was, so it can be an error
        // body.
        if (callback) callback(request.text());
    };
    co_await GetRoutine(std::move(self), std::move(url), std::move(onReply), std::move(parameters), authorized, debug);
}

// Follows the order of GetRoutine: token, address check, send, log, deliver. There is no
// parameters argument, so a query would have to be part of the url.
engine::Routine ProfileServerCommands::PostRoutine(engine::Ref<ProfileServerCommands> self, std::string url,
                                                   RequestCallback callback, std::string post_data, bool authorized,
                                                   bool debug) {
    // An empty body goes out as no body at all, still with the content type.
    std::shared_ptr<WebRequest> request = WebRequest::Post(url, std::move(post_data));
    request->SetRequestHeader("Content-Type", "application/json");
    if (authorized) {
        std::optional<std::string> bearer = Bearer(self);
        // Ends before anything is sent, and the callback stays silent, as in the GET case.
        if (!bearer) co_return;
        request->SetRequestHeader("Authorization", *bearer);
    }
    std::string refused;
    if (!TransportPolicy::AllowsCredentials(url, &refused)) {
        engine::Debug::LogError("request.error: " + refused);
        co_return;
    }
    co_await request->SendWebRequest();
    // The body of a 500 is logged even with debug off; other statuses never show their body here.
    if (request->responseCode() == 500) QuorExt::Log(request->text(), "response");
    // Only the code: these bodies and replies carry sign-in, access and push tokens.
    if (debug) QuorExt::Log(request->responseCode(), "responseCode");
    Deliver(callback, *request);
}

engine::Routine ProfileServerCommands::PostTextRoutine(engine::Ref<ProfileServerCommands> self, std::string url,
                                                       TextCallback callback, std::string post_data, bool authorized,
                                                       bool debug) {
    // Built as a local first: GCC 12 destroys a temporary made inside a co_await operand twice.
    RequestCallback onReply = [callback = std::move(callback)](const WebRequest& request) {
        if (callback) callback(request.text());
    };
    // The address check, logging and fault handling all happen in the inner routine, so a change
    // to them in PostRoutine covers both callback forms.
    co_await PostRoutine(std::move(self), std::move(url), std::move(onReply), std::move(post_data), authorized, debug);
}

// The callback's type picks the overload: the request form sees status and error, the text form
// only the body. Both return the routine for the caller to run.
engine::Routine ProfileServerCommands::CallServerGetRequest(std::string url, RequestCallback callback,
                                                            std::string parameters, bool authorized, bool debug) {
    return GetRoutine(engine::Ref<ProfileServerCommands>(this), std::move(url), std::move(callback),
                      std::move(parameters), authorized, debug);
}

engine::Routine ProfileServerCommands::CallServerGetRequest(std::string url, TextCallback callback,
                                                            std::string parameters, bool authorized, bool debug) {
    return GetTextRoutine(engine::Ref<ProfileServerCommands>(this), std::move(url), std::move(callback),
                          std::move(parameters), authorized, debug);
}

engine::Routine ProfileServerCommands::CallServerPostRequest(std::string url, RequestCallback callback,
                                                             std::string post_data, bool authorized, bool debug) {
    // Wraps this in a Ref, so that a routine outliving the component finds an empty reference and
    // not a dangling pointer.
    return PostRoutine(engine::Ref<ProfileServerCommands>(this), std::move(url), std::move(callback),
                       std::move(post_data), authorized, debug);
}

engine::Routine ProfileServerCommands::CallServerPostRequest(std::string url, TextCallback callback,
                                                             std::string post_data, bool authorized, bool debug) {
    return PostTextRoutine(engine::Ref<ProfileServerCommands>(this), std::move(url), std::move(callback),
                           std::move(post_data), authorized, debug);
}

void ProfileServerCommands::Get(std::string url, TextCallback callback, std::string parameters, bool authorized,
                                bool debug) {
    // Starts the routine on this component and returns at once; the callback is the only way to
    // learn the outcome.
    StartCoroutine(CallServerGetRequest(std::move(url), std::move(callback), std::move(parameters), authorized, debug));
}
void ProfileServerCommands::Get(std::string url, RequestCallback callback, std::string parameters, bool authorized,
                                bool debug) {
    StartCoroutine(CallServerGetRequest(std::move(url), std::move(callback), std::move(parameters), authorized, debug));
}
void ProfileServerCommands::Post(std::string url, TextCallback callback, std::string postData, bool authorized,
                                 bool debug) {
    StartCoroutine(CallServerPostRequest(std::move(url), std::move(callback), std::move(postData), authorized, debug));
}
void ProfileServerCommands::Post(std::string url, RequestCallback callback, std::string postData, bool authorized,
                                 bool debug) {
    StartCoroutine(CallServerPostRequest(std::move(url), std::move(callback), std::move(postData), authorized, debug));
}

// ---- senders ----

void ProfileServerCommands::Auth(std::string postData, RequestCallback successCallback) {
    // The last two arguments are authorized and debug. Sign-in goes out without the bearer token,
    // and debug logs just the response code. The callback gets the whole request because
    // AccountServiceStatus needs the status, for example 205 or 410.
    Post(Account(_requestAuth), std::move(successCallback), std::move(postData), false, true);
}
void ProfileServerCommands::AuthFB(std::string postData, RequestCallback successCallback) {
    Post(Account(_requestAuthFB), std::move(successCallback), std::move(postData), false, true);
}
void ProfileServerCommands::AuthApple(std::string postData, RequestCallback successCallback) {
    Post(Account(_requestAuthApple), std::move(successCallback), std::move(postData), false, true);
}
void ProfileServerCommands::AuthGoogle(std::string postData, RequestCallback successCallback) {
    Post(Account(_requestAuthGoogle), std::move(successCallback), std::move(postData), false, true);
}
void ProfileServerCommands::LinkFB(std::string postData, RequestCallback successCallback) {
    // Links carry no bearer token either, so the header tells the service nothing about the
    // player. A 200 or 409 is told apart by the response code, hence the request form.
    Post(Account(_requestLinkFB), std::move(successCallback), std::move(postData), false, true);
}
void ProfileServerCommands::LinkApple(std::string postData, RequestCallback successCallback) {
    Post(Account(_requestLinkApple), std::move(successCallback), std::move(postData), false, true);
}
void ProfileServerCommands::LinkGoogle(std::string postData, RequestCallback successCallback) {
    Post(Account(_requestLinkGoogle), std::move(successCallback), std::move(postData), false, true);
}
void ProfileServerCommands::GetServicesList(TextCallback callback) {
    // Needs neither a token nor the game-service address, so it can run first; the address for
    // AssignGameServiceUrl comes from this list.
    Get(Account(_gameServicesList), std::move(callback), "", false, false);
}
void ProfileServerCommands::GetVersion(TextCallback callback) {
    Get(Account(_requestVersion), std::move(callback), "", false, false);
}

void ProfileServerCommands::GetProfile(TextCallback callback) {
    // With debug on, the log shows the address, the response code and the reply's size, not the
    // profile itself.
    Get(_requestProfile(), std::move(callback), "", true, true);
}
void ProfileServerCommands::PostProfile(std::string postData, TextCallback callback) {
    Post(_requestProfile(), std::move(callback), std::move(postData), true, false);
}
void ProfileServerCommands::GetPreferences(TextCallback callback) {
    Get(_requestPreferences(), std::move(callback), "", true, false);
}
void ProfileServerCommands::PostPreferences(std::string postData, TextCallback callback) {
    Post(_requestPreferences(), std::move(callback), std::move(postData), true, false);
}
void ProfileServerCommands::PostPreferencesRemove(std::string postData, TextCallback callback) {
    // Removal is a POST to its own path, since this client sends only GET and POST.
    Post(_requestPreferencesRemove(), std::move(callback), std::move(postData), true, false);
}
void ProfileServerCommands::GetCurrencies(TextCallback callback) {
    Get(_requestCurrency(), std::move(callback), "", true, false);
}
void ProfileServerCommands::PostCurrencies(std::string postData, TextCallback callback) {
    Post(_requestCurrency(), std::move(callback), std::move(postData), true, false);
}
void ProfileServerCommands::PostTransactions(std::string postData, TextCallback callback) {
    // Goes to "/transactions/currency", apart from the "/currency" path that PostCurrencies uses.
    Post(_requestTransactions(), std::move(callback), std::move(postData), true, false);
}
void ProfileServerCommands::GetCurrenciesFlush(TextCallback callback) {
    // Shares its path with PostCurrenciesFlush; the method alone tells the two calls apart.
    Get(_requestCurrencyFlush(), std::move(callback), "", true, false);
}
void ProfileServerCommands::PostCurrenciesFlush(std::string postData, TextCallback callback) {
    Post(_requestCurrencyFlush(), std::move(callback), std::move(postData), true, false);
}
void ProfileServerCommands::GetStats(TextCallback callback) {
    Get(_requestStats(), std::move(callback), "", true, false);
}
void ProfileServerCommands::PostStats(std::string postData, TextCallback callback) {
    Post(_requestStats(), std::move(callback), std::move(postData), true, false);
}

void ProfileServerCommands::GetLeaderboard(std::string parameters, TextCallback callback) {
    // The parameters must already be escaped and start with "?", as
    // GameServiceQueries::Leaderboard returns them; nothing is encoded from here on.
    Get(_requestLeaderboard(), std::move(callback), std::move(parameters), true, false);
}
void ProfileServerCommands::GetTrophiesLeaderboard(std::string parameters, TextCallback callback, bool authorized) {
    // The caller decides about the token: with authorized false the board can be asked for before
    // sign-in, while with true the call is dropped until a token is set.
    Get(_requestTrophiesLeaderboard(), std::move(callback), std::move(parameters), authorized, false);
}
void ProfileServerCommands::PostLeaderboard(std::string postData, TextCallback callback) {
    Post(_requestLeaderboard(), std::move(callback), std::move(postData), true, false);
}
void ProfileServerCommands::GetRatingData(std::string parametres, TextCallback callback) {
    Get(_requestRankData(), std::move(callback), std::move(parametres), true, false);
}
engine::Routine ProfileServerCommands::GetReplay(std::string parameters, TextCallback callback) {
    // Returns the routine instead of starting it as the other senders do, so the caller must run
    // it and can wait for its end. Dropping the result sends nothing useful to the callback.
    return CallServerGetRequest(_requestReplay(), std::move(callback), std::move(parameters), true, false);
}
void ProfileServerCommands::PostReplay(std::string postData, TextCallback callback) {
    Post(_requestReplay(), std::move(callback), std::move(postData), true, false);
}
void ProfileServerCommands::GetConfig(TextCallback callback) {
    // Sent without a token, so it works before sign-in once the game-service address is assigned.
    Get(_requestGonfig(), std::move(callback), "", false, false);
}
void ProfileServerCommands::GetServerStatus(RequestCallback successCallback) {
    // Hands over the whole request, so the caller can tell an unreachable service from one that
    // answers with an error status.
    Get(_requestServerStatus(), std::move(successCallback), "", false, false);
}
void ProfileServerCommands::GetNews(TextCallback successCallback) {
    Get(_requestNews(), std::move(successCallback), "", true, true);
}
void ProfileServerCommands::SendMetrics(std::string postData, RequestCallback successCallback) {
    // Needs the token, so events counted before the first sign-in are dropped here and not queued.
    Post(_requestMetrics(), std::move(successCallback), std::move(postData), true, true);
}
void ProfileServerCommands::SendMail(std::string postData, RequestCallback successCallback) {
    Post(_requestSendMail(), std::move(successCallback), std::move(postData), true, true);
}
void ProfileServerCommands::SendVapID(std::string postData, RequestCallback successCallback) {
    // Debug is on, yet the push token in the body stays out of the log, because PostRoutine writes
    // only the response code.
    Post(_requestSendVapID(), std::move(successCallback), std::move(postData), true, true);
}

}  // namespace mx
