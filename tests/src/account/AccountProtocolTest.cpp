/*
 * Checks the client's side of the account protocol at two depths. The plain tests need no fixture:
 * they compare request records with their exact JSON text, map pairs of endpoint and status to a
 * meaning, and decode literal reply texts. The classes built on AccountFixture get a running
 * engine, a fresh persistent folder and a local backend for each test. One holds a whole
 * conversation with that backend, where each step relies on the accounts and links left by earlier
 * ones. The other follows a long-lived token through secure storage and its store time in the
 * preferences.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/json/JsonText.h"
#include "engine/storage/SecureStorage.h"
#include "engine/web/WebRequest.h"
#include "src/account/AccountServiceStatus.h"
#include "src/account/protocol/AuthAppleRequestDTO.h"
#include "src/account/protocol/AuthFacebookRequestDTO.h"
#include "src/account/protocol/AuthGoogleRequestDTO.h"
#include "src/account/protocol/AuthRequestDTO.h"
#include "src/account/protocol/AuthResponse.h"
#include "src/account/protocol/FBLinkResponse.h"
#include "src/account/protocol/GameServicesResponse.h"
#include "src/account/protocol/LinkAppleRequestDTO.h"
#include "src/account/protocol/LinkRequestDTO.h"
#include "src/account/protocol/ProfileResponse.h"
#include "src/account/TokenHelper.h"
#include "src/account/protocol/VersionResponse.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"
#include "tests/src/account/AccountFixture.h"

namespace mx::test {
namespace {

using engine::json::JsonText;
using Meaning = AccountServiceStatus::Meaning;
using Endpoint = AccountServiceStatus::Endpoint;

TEST(AccountBodies, KeysInOrderAndTheFlagSpellingsOfEachEndpoint) {
    // The comparison is on text, so it fixes key order as well as values. The first flag decides
    // where the third string goes: false puts "dh" in deviceHash, true puts it in socialAuthHash,
    // and the other key stays as an empty string. The second flag is erase and the third is keep;
    // an unset one is written as "" and its key remains.
    EXPECT_EQ(QuorExt::ToJson(AuthRequestDTO::Create("app", "dev", "dh", false, false, false)),
              R"({"appId":"app","deviceId":"dev","deviceHash":"dh","socialAuthHash":"","eraseData":"","keepData":""})");
    EXPECT_EQ(
        QuorExt::ToJson(AuthRequestDTO::Create("app", "dev", "sh", true, true, false)),
        R"({"appId":"app","deviceId":"dev","deviceHash":"","socialAuthHash":"sh","eraseData":"True","keepData":""})");
    EXPECT_EQ(
        QuorExt::ToJson(AuthRequestDTO::Create("app", "dev", "dh", false, false, true)),
        R"({"appId":"app","deviceId":"dev","deviceHash":"dh","socialAuthHash":"","eraseData":"","keepData":"True"})");

    EXPECT_EQ(QuorExt::ToJson(AuthFacebookRequestDTO{"fb", "app", "dev"}),
              R"({"accessToken":"fb","appId":"app","deviceId":"dev"})");
    // A missing token keeps its key and is written as null, not as an empty string.
    EXPECT_EQ(QuorExt::ToJson(AuthFacebookRequestDTO{std::nullopt, "app", "dev"}),
              R"({"accessToken":null,"appId":"app","deviceId":"dev"})");
    // The device id is written twice, as nonce and as deviceId.
    EXPECT_EQ(QuorExt::ToJson(AuthAppleRequestDTO::Create("idt", "app", "dev")),
              R"({"accessToken":"idt","nonce":"dev","appId":"app","deviceId":"dev"})");
    EXPECT_EQ(QuorExt::ToJson(AuthGoogleRequestDTO{"gid", "app", "dev"}),
              R"({"accessToken":"gid","appId":"app","deviceId":"dev"})");

    // Links: no eraseData key without erase; "true" in lower case with it.
    EXPECT_EQ(QuorExt::ToJson(LinkRequestDTO::Create("app", "dev", "dh", false, "fb", false)),
              R"({"appId":"app","deviceId":"dev","deviceHash":"dh","socialAuthHash":"","accessToken":"fb"})");
    EXPECT_EQ(
        QuorExt::ToJson(LinkRequestDTO::Create("app", "dev", "sh", true, "fb", true)),
        R"({"appId":"app","deviceId":"dev","deviceHash":"","socialAuthHash":"sh","accessToken":"fb","eraseData":"true"})");
    EXPECT_EQ(
        QuorExt::ToJson(LinkAppleRequestDTO::Create("app", "dev", "dh", false, "idt", false)),
        R"({"appId":"app","deviceId":"dev","nonce":"dev","deviceHash":"dh","socialAuthHash":"","accessToken":"idt"})");
    // The two kinds of absence differ within one body: a missing token is still written, as null,
    // while an unset erase flag drops its key altogether.
    EXPECT_EQ(
        QuorExt::ToJson(LinkAppleRequestDTO::Create("app", "dev", "dh", false, std::nullopt, true)),
        R"({"appId":"app","deviceId":"dev","nonce":"dev","deviceHash":"dh","socialAuthHash":"","accessToken":null,"eraseData":"true"})");
}

TEST(AccountStatuses, WhatEachStatusMeansPerEndpoint) {
    // The same status can mean different things by endpoint, so each row names both. For example,
    // 410 asks Auth for an erasing authorization and sends Apple and Google to the device
    // authorization, but for Facebook it only means that the body is read as a record. For links,
    // 201 means Nothing although 200 means Linked: success is that exact status, not the 2xx
    // range.
    struct Row {
        Endpoint endpoint;
        int status;
        Meaning meaning;
    } rows[] = {
        {Endpoint::Auth, 205, Meaning::AuthorizeAgain},
        {Endpoint::Auth, 410, Meaning::AuthorizeAgainErase},
        {Endpoint::Auth, 300, Meaning::AuthorizeAgainKeep},
        {Endpoint::Auth, 200, Meaning::Record},
        {Endpoint::Auth, 0, Meaning::Record},  // a transfer failure decodes to no record
        {Endpoint::Auth, 409, Meaning::Record},
        {Endpoint::AuthFacebook, 205, Meaning::Record},
        {Endpoint::AuthFacebook, 410, Meaning::Record},
        {Endpoint::AuthApple, 205, Meaning::DeviceAuthorize},
        {Endpoint::AuthApple, 410, Meaning::DeviceAuthorizeErase},
        {Endpoint::AuthApple, 300, Meaning::Record},
        {Endpoint::AuthGoogle, 205, Meaning::DeviceAuthorize},
        {Endpoint::AuthGoogle, 410, Meaning::DeviceAuthorizeErase},
        {Endpoint::AuthGoogle, 300, Meaning::OnlyLogged},
        {Endpoint::AuthGoogle, 200, Meaning::Record},
        {Endpoint::LinkFacebook, 200, Meaning::Linked},
        {Endpoint::LinkApple, 409, Meaning::LinkConflict},
        {Endpoint::LinkGoogle, 404, Meaning::Nothing},
        {Endpoint::LinkGoogle, 500, Meaning::Nothing},
        {Endpoint::LinkFacebook, 201, Meaning::Nothing},
        {Endpoint::ServicesList, 500, Meaning::Record},
        {Endpoint::Version, 404, Meaning::Record},
    };
    // EXPECT lets the loop go on after a mismatch, and the message identifies the row by endpoint
    // number and status.
    for (const Row& row : rows) {
        EXPECT_EQ(AccountServiceStatus::Of(row.endpoint, row.status), row.meaning)
            << static_cast<int>(row.endpoint) << " " << row.status;
    }
}

TEST(AccountReplies, RecordsAreReadTolerantly) {
    // Mixes what must be converted, skipped or defaulted: numbers in quotes (expiresIn, id), a
    // word where a flag belongs (isNew), an unknown member, nulls, and a games array holding both
    // a number and a string.
    const std::string text = R"({"success":true,"isNew":"maybe","accessToken":"tok","refreshToken":null,
        "expiresIn":"3600","unknown":{"a":1},
        "user":{"id":"42","facebook":null,"apple_id":"ap","gsi_id":"g","fbAccessToken":"ll","gsi_access_token":"gt",
                "instagramLink":"insta","tokens":[{"id":1,"longLife":true}],"games":[1,"x"],"socialAuthHash":"sh"},
        "gsiProfile":{"iat":5},"facebookProfile":{"name":{"givenName":"A"},"_json":{"id":"9"}}})";
    engine::LogCapture log;
    auto reply = QuorExt::FromJson<AuthResponse>(text);
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->success);
    EXPECT_FALSE(reply->isNew) << "a wrong-typed member keeps its default";
    EXPECT_EQ(reply->accessToken, "tok");
    EXPECT_EQ(reply->expiresIn, 3600);
    ASSERT_TRUE(reply->user.has_value());
    EXPECT_EQ(reply->user->id, 42);
    EXPECT_FALSE(reply->user->facebook.has_value());
    EXPECT_EQ(reply->user->fbAccessToken, "ll");
    EXPECT_EQ(reply->user->socialAuthHash, "sh");
    // Both elements are kept although their JSON types differ.
    EXPECT_EQ(reply->user->games.size(), 2u);
    EXPECT_EQ(reply->facebookProfile->_json->id, "9");

    // Text that is no JSON record, such as an HTML error page, gives an empty optional and no
    // exception reaches the caller.
    EXPECT_FALSE(QuorExt::FromJson<AuthResponse>("").has_value());
    EXPECT_FALSE(QuorExt::FromJson<AuthResponse>("<html>").has_value());
    EXPECT_TRUE(log.Contains("Error catched!!!!!!!!!! "));
}

TEST(AccountReplies, TheGameServiceIsTheFirstEntryOfThisGame) {
    // Wraps a services array in a successful reply and asks for this game's address. An
    // undecodable reply also gives nullopt.
    auto pick = [](const std::string& services) {
        auto reply = QuorExt::FromJson<GameServicesResponse>(R"({"success":true,"services":)" + services + "}");
        return reply ? reply->GameServiceUrl("korvo") : std::nullopt;
    };
    EXPECT_EQ(
        pick(R"([{"gameId":"other","clientListenerUrl":"https://o"},{"gameId":"korvo","clientListenerUrl":"https://k1"},
                       {"gameId":"korvo","clientListenerUrl":"https://k2"}])"),
        "https://k1");
    EXPECT_EQ(pick(R"([{"gameId":"Korvo","clientListenerUrl":"https://k"}])"), std::nullopt) << "letter case counts";
    // The search stops at the first matching gameId, whatever its address holds, so the usable k2
    // behind it is not taken.
    EXPECT_EQ(
        pick(R"([{"gameId":"korvo","clientListenerUrl":""},{"gameId":"korvo","clientListenerUrl":"https://k2"}])"),
        std::nullopt)
        << "an empty first match assigns nothing";
    EXPECT_EQ(pick(R"([{"gameId":"korvo"}])"), std::nullopt);
    EXPECT_EQ(pick("[]"), std::nullopt);
}

TEST(AccountReplies, TheNeededVersionPrefersTheAndroidEntry) {
    // Dereferences the decoded reply unchecked, so each text passed in must decode to a record.
    auto needed = [](const char* text) { return QuorExt::FromJson<VersionResponse>(text)->NeededVersion(); };
    EXPECT_EQ(needed(R"({"version":"1.0","platform_version":{"ios":"3.0","android":"2.1"}})"), "2.1");
    // An empty android entry counts as absent and falls back to the general version.
    EXPECT_EQ(needed(R"({"version":"1.0","platform_version":{"android":""}})"), "1.0");
    EXPECT_EQ(needed(R"({"version":"1.0"})"), "1.0");
}

class AccountService : public AccountFixture {
protected:
    struct Reply {
        bool called = false;
        std::int64_t code = 0;
        std::string text;
    };
    // Sends one body through the given sender and runs frames until the answer arrives. The
    // callback writes to a local by reference, so the wait must come before the return. ASSERT
    // cannot be used in a function that returns a value; without an answer the caller sees code 0,
    // which fails its own status check.
    Reply Call(void (ProfileServerCommands::*sender)(std::string, ProfileServerCommands::RequestCallback),
               const std::string& body) {
        Reply reply;
        ProfileServerCommands* client = client_;
        (client->*sender)(body, [&reply](const engine::web::WebRequest& r) {
            reply.called = true;
            reply.code = r.responseCode();
            reply.text = r.text();
        });
        EXPECT_TRUE(Pump([&] { return reply.called; }));
        return reply;
    }
};

// The unscripted local backend understands these bodies and answers these records and statuses.
TEST_F(AccountService, DeviceAuthorizationLinkAndTheRepeatStatusesAgainstTheBackend) {
    using C = ProfileServerCommands;
    // Registers dev-1 with hash-1. The later steps need this account, its token and its user id,
    // hence the ASSERTs.
    auto first =
        Call(&C::Auth, QuorExt::ToJson(AuthRequestDTO::Create("com.korvo.mx", "dev-1", "hash-1", false, false, false)));
    ASSERT_EQ(first.code, 200);
    auto auth = QuorExt::FromJson<AuthResponse>(first.text);
    ASSERT_TRUE(auth && auth->success && auth->accessToken && auth->user);
    EXPECT_GT(auth->user->id, 0);

    // The fixture starts the client without a token, so it is set before the profile is requested.
    client_->SetToken(auth->accessToken);
    bool profiled = false;
    std::optional<ProfileResponse> profile;
    client_->GetProfile([&](const std::string& text) {
        profiled = true;
        profile = QuorExt::FromJson<ProfileResponse>(text);
    });
    ASSERT_TRUE(Pump([&] { return profiled; }));
    ASSERT_TRUE(profile && profile->success);

    // The same device with another credential: the service asks for an erasing authorization.
    auto wrong =
        Call(&C::Auth, QuorExt::ToJson(AuthRequestDTO::Create("com.korvo.mx", "dev-1", "other", false, false, false)));
    EXPECT_EQ(AccountServiceStatus::Of(Endpoint::Auth, wrong.code), Meaning::AuthorizeAgainErase);
    // A body that does not decode is replaced by a default record, so it counts as unsuccessful
    // too.
    EXPECT_FALSE(QuorExt::FromJson<AuthResponse>(wrong.text).value_or(AuthResponse{}).success);

    auto link =
        Call(&C::LinkFB,
             QuorExt::ToJson(LinkRequestDTO::Create("com.korvo.mx", "dev-1", "hash-1", false, "fb-token", false)));
    ASSERT_EQ(AccountServiceStatus::Of(Endpoint::LinkFacebook, link.code), Meaning::Linked);
    auto linked = QuorExt::FromJson<FBLinkResponse>(link.text);
    ASSERT_TRUE(linked && linked->socialAuthHash && !linked->socialAuthHash->empty());

    // Signs in with the hash returned by the link, passed as a social credential. The same user id
    // as in the first authorization shows that both credentials lead to one account.
    auto social = Call(&C::Auth, QuorExt::ToJson(AuthRequestDTO::Create("com.korvo.mx", "dev-1",
                                                                        *linked->socialAuthHash, true, false, false)));
    ASSERT_EQ(social.code, 200);
    EXPECT_EQ(QuorExt::FromJson<AuthResponse>(social.text)->user->id, auth->user->id);

    // Another device linking the same Facebook account meets the conflict.
    Call(&C::Auth, QuorExt::ToJson(AuthRequestDTO::Create("com.korvo.mx", "dev-2", "hash-2", false, false, false)));
    // dev-2 was authorized just before, so it has an account of its own; the conflict comes from
    // fb-token, already linked to dev-1.
    auto conflict =
        Call(&C::LinkFB,
             QuorExt::ToJson(LinkRequestDTO::Create("com.korvo.mx", "dev-2", "hash-2", false, "fb-token", false)));
    EXPECT_EQ(AccountServiceStatus::Of(Endpoint::LinkFacebook, conflict.code), Meaning::LinkConflict);
}

class LongLivedToken : public AccountFixture {
protected:
    // Wall-clock milliseconds since the Unix epoch, the unit in which the store time is kept.
    static std::int64_t Now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

TEST_F(LongLivedToken, KeptTwentyNineDaysInSecureStorageAndNeverLogged) {
    // Opened before the token is first stored, so the scan at the end covers every step.
    engine::LogCapture log;
    EXPECT_EQ(TokenHelper::LLToken(1), std::nullopt);
    TokenHelper::UpdateLLTokenInPrefs(1, "LL-SECRET");
    EXPECT_EQ(TokenHelper::LLToken(1), "LL-SECRET");
    EXPECT_EQ(engine::storage::SecureStorage::Get("LL1"), "LL-SECRET");
    EXPECT_FALSE(PrefsHelper::HasKey("LL1")) << "the token stays out of the preference store";
    // Despite its key, this value is the time of storing, not of expiry: it lies within a minute
    // of now.
    const std::int64_t stored = std::stoll(PrefsHelper::GetString("LL_ExpAt1"));
    EXPECT_LE(std::abs(stored - Now()), 60'000);
    EXPECT_EQ(TokenHelper::LLToken(2), std::nullopt) << "slots are separate";

    // The LL suffix keeps the products in 64 bits: 28 days are 2,419,200,000 ms, more than a
    // 32-bit int holds.
    constexpr std::int64_t day = 24LL * 3600 * 1000;
    // Ages the token by moving its store time back; the secret itself is not touched.
    PrefsHelper::SetString("LL_ExpAt1", std::to_string(Now() - 28 * day));
    EXPECT_EQ(TokenHelper::LLToken(1), "LL-SECRET");
    // One second beyond the limit. Time passing during the test only adds to the age, so the
    // result cannot flip.
    PrefsHelper::SetString("LL_ExpAt1", std::to_string(Now() - 29 * day - 1000));
    EXPECT_EQ(TokenHelper::LLToken(1), std::nullopt);
    PrefsHelper::SetString("LL_ExpAt1", "12abc");
    EXPECT_EQ(TokenHelper::LLToken(1), std::nullopt) << "a damaged store time counts as expired";
    // The largest 64-bit value: adding 29 days to it would overflow. The token comes back without
    // being stored again, so the expired reads above did not delete it.
    PrefsHelper::SetString("LL_ExpAt1", "9223372036854775807");
    EXPECT_EQ(TokenHelper::LLToken(1), "LL-SECRET") << "no overflow on a far-future time";
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("LL-SECRET"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace mx::test
