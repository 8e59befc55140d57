/*
 * Checks the game service client at the level of the wire: what each sender puts into its HTTP
 * request, and what its callback gets back. A table of senders drives two tests, one with a token
 * and one without, so a new sender is covered by adding a row. Callbacks write into Received
 * records, and the tests pump the runtime until those records are filled or, where no callback is
 * due, let it settle. The remaining tests cover token timing, status codes, transfer failures,
 * logging, the assigned address and the single client instance.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/web/WebRequest.h"
#include "src/account/ProfileServerCommands.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/account/AccountFixture.h"

namespace mx::test {
namespace {

using engine::web::WebRequest;

// What one callback received.
struct Received {
    bool called = false;
    // Starts at -1 because 0 is a real outcome, the status of a failed transfer. Text callbacks
    // carry no status and leave it at -1.
    std::int64_t code = -1;
    std::string text;
    std::string error;
};

// One sender with its expected request. The send function hides the differing signatures, so the
// tests can call the rows in a uniform loop.
struct SenderRow {
    const char* name;
    const char* method;
    const char* target;  // path and query as they must arrive
    bool bearer;         // carries the token
    // True when the sender hands its callback the whole request, so that the status can be checked
    // too; the others deliver just the text.
    bool requestCallback;
    std::function<void(ProfileServerCommands&, const std::string& body, Received&)> send;
};

// Copies what the tests need out of the request while the callback runs, so nothing refers to the
// request afterwards. The record is held by reference and must outlive the reply.
ProfileServerCommands::RequestCallback Into(Received& r) {
    return [&r](const WebRequest& request) {
        r.called = true;
        r.code = request.responseCode();
        r.text = request.text();
        r.error = request.error();
    };
}

ProfileServerCommands::TextCallback IntoText(Received& r) {
    return [&r](const std::string& text) {
        r.called = true;
        r.text = text;
    };
}

// A component the replay query runs on, as the opponent search does.
class ReplayRunner : public engine::MonoBehaviour {
public:
    bool finished = false;
    // The query is taken by value, so it lives in this routine's own frame while it is awaited.
    // The flag is set once the query ends, whether or not a request was sent.
    engine::Routine Run(engine::Routine query) {
        co_await std::move(query);
        finished = true;
    }
};

// Bodies and queries are sample text, as the client passes them on unread. The paths do not always
// match the method names, as with AuthGoogle and /auth/gsi or SendVapID and /push_id, so take them
// from the table.
std::vector<SenderRow> Senders() {
    using C = ProfileServerCommands;
    // The lambdas that use this capture it by value, because the rows are used after this function
    // has returned.
    const std::string q = "?trackId=T&division=1";
    return {
        {"Auth", "POST", "/auth", false, true, [](C& c, const std::string& b, Received& r) { c.Auth(b, Into(r)); }},
        {"AuthFB", "POST", "/auth/facebook", false, true,
         [](C& c, const std::string& b, Received& r) { c.AuthFB(b, Into(r)); }},
        {"AuthApple", "POST", "/auth/apple", false, true,
         [](C& c, const std::string& b, Received& r) { c.AuthApple(b, Into(r)); }},
        {"AuthGoogle", "POST", "/auth/gsi", false, true,
         [](C& c, const std::string& b, Received& r) { c.AuthGoogle(b, Into(r)); }},
        {"LinkFB", "POST", "/link/facebook", false, true,
         [](C& c, const std::string& b, Received& r) { c.LinkFB(b, Into(r)); }},
        {"LinkApple", "POST", "/link/apple", false, true,
         [](C& c, const std::string& b, Received& r) { c.LinkApple(b, Into(r)); }},
        {"LinkGoogle", "POST", "/link/gsi", false, true,
         [](C& c, const std::string& b, Received& r) { c.LinkGoogle(b, Into(r)); }},
        {"GetServicesList", "GET", "/gs/list", false, false,
         [](C& c, const std::string&, Received& r) { c.GetServicesList(IntoText(r)); }},
        {"GetVersion", "GET", "/version", false, false,
         [](C& c, const std::string&, Received& r) { c.GetVersion(IntoText(r)); }},
        {"GetProfile", "GET", "/profile", true, false,
         [](C& c, const std::string&, Received& r) { c.GetProfile(IntoText(r)); }},
        {"PostProfile", "POST", "/profile", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostProfile(b, IntoText(r)); }},
        {"GetPreferences", "GET", "/preferences", true, false,
         [](C& c, const std::string&, Received& r) { c.GetPreferences(IntoText(r)); }},
        {"PostPreferences", "POST", "/preferences", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostPreferences(b, IntoText(r)); }},
        {"PostPreferencesRemove", "POST", "/preferences/remove", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostPreferencesRemove(b, IntoText(r)); }},
        {"GetCurrencies", "GET", "/currency", true, false,
         [](C& c, const std::string&, Received& r) { c.GetCurrencies(IntoText(r)); }},
        {"PostCurrencies", "POST", "/currency", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostCurrencies(b, IntoText(r)); }},
        {"PostTransactions", "POST", "/transactions/currency", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostTransactions(b, IntoText(r)); }},
        {"GetCurrenciesFlush", "GET", "/currency/flush", true, false,
         [](C& c, const std::string&, Received& r) { c.GetCurrenciesFlush(IntoText(r)); }},
        {"PostCurrenciesFlush", "POST", "/currency/flush", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostCurrenciesFlush(b, IntoText(r)); }},
        {"GetStats", "GET", "/stats", true, false,
         [](C& c, const std::string&, Received& r) { c.GetStats(IntoText(r)); }},
        {"PostStats", "POST", "/stats", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostStats(b, IntoText(r)); }},
        {"GetLeaderboard", "GET", "/leaderboard?trackId=T&division=1", true, false,
         [q](C& c, const std::string&, Received& r) { c.GetLeaderboard(q, IntoText(r)); }},
        {"GetTrophiesLeaderboard", "GET", "/leaderboard/trophies?boardType=0", true, false,
         [](C& c, const std::string&, Received& r) { c.GetTrophiesLeaderboard("?boardType=0", IntoText(r), true); }},
        {"PostLeaderboard", "POST", "/leaderboard", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostLeaderboard(b, IntoText(r)); }},
        {"GetRatingData", "GET", "/ranking?withPrevious=1", true, false,
         [](C& c, const std::string&, Received& r) { c.GetRatingData("?withPrevious=1", IntoText(r)); }},
        {"GetReplay", "GET", "/replay?trackId=T&division=1", true, false,
         [q](C& c, const std::string&, Received& r) {
             // GetReplay returns a routine instead of starting one, so it needs a component to run
             // on. The test without a token later looks this runner up by its type.
             auto* runner = engine::GameObject::Create("runner")->AddComponent<ReplayRunner>();
             runner->StartCoroutine(runner->Run(c.GetReplay(q, IntoText(r))));
         }},
        {"PostReplay", "POST", "/replay", true, false,
         [](C& c, const std::string& b, Received& r) { c.PostReplay(b, IntoText(r)); }},
        {"GetConfig", "GET", "/config", false, false,
         [](C& c, const std::string&, Received& r) { c.GetConfig(IntoText(r)); }},
        {"GetServerStatus", "GET", "/status", false, true,
         [](C& c, const std::string&, Received& r) { c.GetServerStatus(Into(r)); }},
        {"GetNews", "GET", "/news", true, false, [](C& c, const std::string&, Received& r) { c.GetNews(IntoText(r)); }},
        {"SendMetrics", "POST", "/metrics", true, true,
         [](C& c, const std::string& b, Received& r) { c.SendMetrics(b, Into(r)); }},
        {"SendMail", "POST", "/email", true, true,
         [](C& c, const std::string& b, Received& r) { c.SendMail(b, Into(r)); }},
        {"SendVapID", "POST", "/push_id", true, true,
         [](C& c, const std::string& b, Received& r) { c.SendVapID(b, Into(r)); }},
    };
}

// Gives the part before the query, which is what the backend is scripted and searched by:
// "/replay?trackId=T&division=1" becomes "/replay". Without a question mark, find returns npos and
// substr keeps the whole target.
std::string PathOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}

class BackendClient : public AccountFixture {};

// Every sender: verb, address, headers, body bytes and the raw reply in its callback. The bodies and
// replies carry secrets that must never reach the log.
TEST_F(BackendClient, EachSenderSendsExactlyItsRequestAndHandsBackTheRawReply) {
    // The token, the bodies and the replies each hold a distinct marker text, so the log search at
    // the end can tell which of them leaked.
    const std::string token = "access-token-SECRET-1";
    client_->SetToken(token);
    const auto rows = Senders();
    for (const auto& row : rows) {
        const std::string path = PathOf(row.target);
        // Scripts are set by verb and path, since GET and POST share paths such as /profile. The
        // reply names its row, and the less usual 201 shows that the status came from this answer.
        server_->Script(row.method, path, Answer(201, std::string(R"({"reply":"SECRET-reply-)") + row.name + "\"}"));
    }
    // Callbacks keep references into this map while further rows are added. A std::map leaves its
    // elements in place on insertion; a growing vector would move them.
    std::map<std::string, Received> got;
    // Created before the first send, so that lines logged while sending are captured as well as
    // those logged on reply.
    engine::LogCapture log;
    // All requests are started before anything is pumped, so they are pending together and a reply
    // handed to the wrong callback would show by its row name.
    for (const auto& row : rows) {
        const std::string body =
            std::string("GET") == row.method ? "" : std::string(R"({"accessToken":"SECRET-body-)") + row.name + "\"}";
        row.send(*client_, body, got[row.name]);
    }
    ASSERT_TRUE(Pump([&] {
        for (const auto& row : rows)
            if (!got[row.name].called) return false;
        return true;
    })) << "every callback runs";

    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto requests = server_->Requests(PathOf(row.target), row.method);
        // Has to be an ASSERT, as the next line takes the first element. It also catches a request
        // sent twice.
        ASSERT_EQ(requests.size(), 1u);
        const auto& r = requests[0];
        // The lookup went by bare path, so this comparison is the one that covers the query.
        EXPECT_EQ(r.target, row.target);
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
        if (row.bearer) {
            EXPECT_EQ(r.Header("Authorization"), "Bearer " + token);
        } else {
            // The header must be absent altogether, not just empty.
            EXPECT_FALSE(r.HasHeader("Authorization"));
        }
        const std::string expectedBody =
            std::string("GET") == row.method ? "" : std::string(R"({"accessToken":"SECRET-body-)") + row.name + "\"}";
        EXPECT_EQ(r.body, expectedBody);
        const Received& cb = got[row.name];
        EXPECT_EQ(cb.text, std::string(R"({"reply":"SECRET-reply-)") + row.name + "\"}");
        if (row.requestCallback) {
            EXPECT_EQ(cb.code, 201);
        }
    }
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("SECRET-body"), std::string::npos) << line.text;
        // No reply text at all: the debug GETs dump their address, status and size only.
        EXPECT_EQ(line.text.find("SECRET-reply"), std::string::npos) << line.text;
    }
    // These two lines prove that the senders did log and that the capture worked; with an empty
    // log the searches above would pass without testing anything.
    EXPECT_TRUE(log.Contains("request.ToJson()"));
    EXPECT_TRUE(log.Contains("responseCode201"));
}

// Without a token the authorized senders send nothing and do not run their callback, so a caller
// that waits for an answer would wait for good. The others work as usual.
TEST_F(BackendClient, WithoutATokenTheAuthorizedCallsAreDroppedUnansweredAndTheOthersGo) {
    const auto rows = Senders();
    std::map<std::string, Received> got;
    engine::LogCapture log;
    for (const auto& row : rows) row.send(*client_, "{}", got[row.name]);
    // Dropped calls have no callback to wait for, so the runtime is left to settle before the
    // absence of requests is checked.
    ASSERT_TRUE(Settle());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto requests = server_->Requests(PathOf(row.target), row.method);
        // The bearer column decides both results: a row that needs the token has no request and no
        // callback, and any other row has one of each.
        EXPECT_EQ(requests.size(), row.bearer ? 0u : 1u);
        EXPECT_EQ(got[row.name].called, !row.bearer);
    }
    auto* runner = engine::Object::FindObjectOfType<ReplayRunner>();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->finished) << "a dropped replay query still ends its routine";
    EXPECT_FALSE(log.Contains("/profile")) << "a dropped call logs nothing";

    // An empty token is a token: the call goes, with nothing after "Bearer ".
    client_->SetToken("");
    Received stats;
    client_->GetStats(IntoText(stats));
    ASSERT_TRUE(Pump([&] { return stats.called; }));
    // The value reads back without the space that follows the word, since whitespace at the end of
    // a header value is not part of it.
    EXPECT_EQ(server_->LastRequest("/stats")->Header("Authorization"), "Bearer");
}

TEST_F(BackendClient, TokenIsReadWhenEachCallIsMadeAndTrophyBoardCarriesItOnlyWhenAuthorized) {
    client_->SetToken("first");
    Received a, b, c;
    client_->GetStats(IntoText(a));
    // The token changes before the first call has been pumped, so the first request must have
    // taken its token when the call was made.
    client_->SetToken("second");
    client_->GetStats(IntoText(b));
    // The last argument decides about the header: with false it is left out although a token is
    // set.
    client_->GetTrophiesLeaderboard("?boardType=0", IntoText(c), false);
    ASSERT_TRUE(Pump([&] { return a.called && b.called && c.called; }));
    auto stats = server_->Requests("/stats", "GET");
    ASSERT_EQ(stats.size(), 2u);
    std::vector<std::string> bearers{stats[0].Header("Authorization"), stats[1].Header("Authorization")};
    // The two requests may arrive in either order, so the headers are sorted before they are
    // compared.
    std::sort(bearers.begin(), bearers.end());
    EXPECT_EQ(bearers, (std::vector<std::string>{"Bearer first", "Bearer second"}));
    EXPECT_FALSE(server_->LastRequest("/leaderboard/trophies")->HasHeader("Authorization"));
}

TEST_F(BackendClient, EveryStatusReachesTheCallbackWithItsText) {
    // Redirect, client and server error codes are included to show that the client does not judge
    // them: each reaches the callback with its body unchanged.
    for (int status : {200, 205, 300, 404, 409, 410, 500, 503}) {
        SCOPED_TRACE(status);
        // HTTP allows no content in a 205 reply, so that one is scripted with an empty body.
        const std::string body = status == 205 ? "" : R"({"status":)" + std::to_string(status) + "}";
        server_->Script("POST", "/auth", Answer(status, body), 1);
        server_->Script("GET", "/gs/list", Answer(status, body), 1);
        Received request, text;
        client_->Auth("{}", Into(request));
        client_->GetServicesList(IntoText(text));
        ASSERT_TRUE(Pump([&] { return request.called && text.called; }));
        EXPECT_EQ(request.code, status);
        EXPECT_EQ(request.text, body);
        EXPECT_EQ(text.text, body);
    }
}

TEST_F(BackendClient, ATransferFailureArrivesAsStatusZeroWithTheErrorText) {
    // Stopping the backend first leaves nothing to answer at the address, so both calls fail in
    // transfer and not with an HTTP status.
    server_->Stop();
    Received request, text;
    client_->Auth("{}", Into(request));
    client_->GetServicesList(IntoText(text));
    ASSERT_TRUE(Pump([&] { return request.called && text.called; }));
    EXPECT_EQ(request.code, 0);
    EXPECT_FALSE(request.error.empty());
    // A text callback still runs, but its empty string looks the same as an empty reply. Callers
    // that must tell the two apart need the request form.
    EXPECT_EQ(text.text, "");
}

TEST_F(BackendClient, AServerErrorToAPostIsLoggedAndStillDelivered) {
    client_->SetToken("t");
    server_->Script("POST", "/currency", Answer(500, "boom: the store is down"), 1);
    engine::LogCapture log;
    Received got;
    client_->PostCurrencies("{}", IntoText(got));
    ASSERT_TRUE(Pump([&] { return got.called; }));
    EXPECT_EQ(got.text, "boom: the store is down");
    // The log line is the word "response" followed directly by the reply text, with no separator.
    EXPECT_TRUE(log.Contains("responseboom: the store is down"));
}

TEST_F(BackendClient, WireDetailsOfBodiesQueriesAndBases) {
    client_->SetToken("t");
    // An empty body goes out as no body, still with the content type.
    Received empty;
    client_->PostPreferences("", IntoText(empty));
    // No callback: the request still goes.
    client_->GetCurrencies();
    // The call without a callback gives no sign of its own, so the wait also watches the backend
    // for its arrival.
    ASSERT_TRUE(Pump([&] { return empty.called && server_->Requests("/currency", "GET").size() == 1; }));
    auto post = server_->LastRequest("/preferences", "POST");
    ASSERT_TRUE(post.has_value());
    EXPECT_EQ(post->body, "");
    EXPECT_EQ(post->Header("Content-Type"), "application/json");

    // The query is appended verbatim; a base ending in "/" gives a double slash.
    ProfileServerCommands::_сonnectionServerGame = base_ + "/";
    Received board;
    client_->GetLeaderboard("?a=1&b=x", IntoText(board));
    ASSERT_TRUE(Settle());
    bool seen = false;
    // Compares full targets over all requests, because the doubled slash makes the path differ
    // from the usual /leaderboard.
    for (const auto& r : server_->Requests()) seen = seen || r.target == "//leaderboard?a=1&b=x";
    EXPECT_TRUE(seen);
}

TEST_F(BackendClient, AssigningTheGameServiceRaisesTheEventEveryTime) {
    std::vector<std::string> urls;
    auto listener = EventManager::Instance().AddListener<GameServiceUrlRecieved>(
        EventManager::EventDelegate<GameServiceUrlRecieved>::Lambda(
            [&](const GameServiceUrlRecieved& e) { urls.push_back(e.Url); }));
    // The address is static state shared by all clients; clearing it brings back the unassigned
    // condition.
    ProfileServerCommands::_сonnectionServerGame.clear();
    EXPECT_TRUE(ProfileServerCommands::GameServiceNotAssigned());
    ProfileServerCommands::AssignGameServiceUrl(base_);
    // Assigns the same address again on purpose: the event is raised for each assignment and not
    // just for a change, so listeners must cope with repeats.
    ProfileServerCommands::AssignGameServiceUrl(base_);
    EXPECT_FALSE(ProfileServerCommands::GameServiceNotAssigned());
    EXPECT_EQ(urls, (std::vector<std::string>{base_, base_}));
    // The listener writes to the local vector by reference, so it has to be removed before that
    // vector goes out of scope.
    EventManager::Instance().RemoveListener(listener);
}

TEST_F(BackendClient, OneClientPerRunLaterCopiesRemoveThemselves) {
    EXPECT_EQ(ProfileServerCommands::Instance(), client_);
    auto* copy = engine::GameObject::Create("another client")->AddComponent<ProfileServerCommands>();
    (void)copy;
    // One runtime step is needed before counting; after it the copy is gone and the first client
    // is still the instance.
    runtime_->Step();
    EXPECT_EQ(engine::Object::FindObjectsOfType<ProfileServerCommands>().size(), 1u);
    EXPECT_EQ(ProfileServerCommands::Instance(), client_);
}

TEST_F(BackendClient, TextCallbacksWithLargeCapturesSurviveTheRoutine) {
    // A capture too large for the callback's small buffer lives on the heap; a routine that
    // freed it twice would be caught here by the sanitizer build.
    server_->Script("GET", "/gs/list", Answer(200, R"({"ok":1})"), 1);
    const std::string big(512, 'x');
    std::string seen;
    bool called = false;
    client_->GetServicesList([big, &seen, &called](std::string text) {
        // Reading a character from the captured string proves the capture is still intact when the
        // reply arrives: {"ok":1} plus x.
        seen = text + big.substr(0, 1);
        called = true;
    });
    ASSERT_TRUE(Pump([&] { return called; }));
    EXPECT_EQ(seen, R"({"ok":1}x)");
}

}  // namespace
}  // namespace mx::test
