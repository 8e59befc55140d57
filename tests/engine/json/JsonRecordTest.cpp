/*
 * Checks that C++ records listed in a macro are written as JSON text and read back. The macro's
 * member list decides which members take part and in what order they are written. Reading starts
 * from a record with its default values and overwrites what the text supplies, converting values
 * where it can. A value that cannot be converted makes the whole read yield nothing and logs why,
 * unless the options ask to skip it. Key case matters unless the record's macro or the options
 * relax it.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/json/JsonText.h"

namespace sample {

// Enum values travel as their numbers, so Forward is written as 2 and "1" reads as Back.
// Renumbering would change the meaning of stored text.
enum class LeanStates { Idle = 0, Back = 1, Forward = 2, Stand = 3 };

struct FloatEvent {
    float EventTime = 0;
    float Value = 0;
    // Lets whole vectors of events be compared in the checks below.
    bool operator==(const FloatEvent&) const = default;
};
MX_JSON_RECORD(FloatEvent, EventTime, Value)

struct Inner {
    std::string Id = "none";
    bool operator==(const Inner&) const = default;
};
MX_JSON_RECORD(Inner, Id)

// Declared out of alphabetical order on purpose.
struct Card {
    // Defaults such as "Guest", 7 and 1.5 differ from empty and zero, so a test can tell a default
    // that was kept from a zero that was read.
    std::string Name = "Guest";
    int Count = 7;
    float Speed = 1.5f;
    LeanStates State = LeanStates::Idle;
    std::optional<int> Rank;
    std::vector<FloatEvent> Events;
    std::map<std::string, int> Scores;
    engine::json::Json Extra;
    std::shared_ptr<Inner> Child;
    bool Flag = false;
    std::int64_t Stamp = 0;
};
// Members are written in this order, so moving a name here changes the text. A member left out
// would be neither written nor read.
MX_JSON_RECORD(Card, Name, Count, Speed, State, Rank, Events, Scores, Extra, Child, Flag, Stamp)

struct Loose {
    int userId = 0;
    std::string nickName;
};
MX_JSON_RECORD_ANYCASE(Loose, userId, nickName)

struct Base {
    int BaseValue = 0;
};
// The macro names the inherited member beside its own, since base members are part of the record
// only when listed.
struct Derived : Base {
    int OwnValue = 0;
};
// The engine wrote a derived record's own members before its base's.
MX_JSON_RECORD(Derived, OwnValue, BaseValue)

}  // namespace sample

using engine::LogCapture;
using engine::LogType;
using engine::json::JsonReadOptions;
using engine::json::JsonText;
using sample::Card;

TEST(JsonRecord, WritesMembersInDeclarationOrder) {
    Card card;
    card.State = sample::LeanStates::Forward;
    // Whole floats keep a ".0" and small ones use the form 1E-05, so the expected text fixes the
    // number format too.
    card.Events = {{0.0f, 0.1f}, {12.0f, 1e-5f}};
    // Given as b then a, but a std::map is ordered by key, so a is written first.
    card.Scores = {{"b", 2}, {"a", 1}};
    card.Extra = engine::json::Json::parse(R"({"any":[1,"two"]})");
    card.Stamp = 1700000000123;
    EXPECT_EQ(JsonText::ToJson(card),
              R"({"Name":"Guest","Count":7,"Speed":1.5,"State":2,"Rank":null,)"
              R"("Events":[{"EventTime":0.0,"Value":0.1},{"EventTime":12.0,"Value":1E-05}],)"
              R"("Scores":{"a":1,"b":2},"Extra":{"any":[1,"two"]},"Child":null,"Flag":false,"Stamp":1700000000123})");

    card.Rank = 3;
    card.Child = std::make_shared<sample::Inner>();
    std::string text = JsonText::ToJson(card);
    EXPECT_NE(text.find(R"("Rank":3,)"), std::string::npos);
    EXPECT_NE(text.find(R"("Child":{"Id":"none"})"), std::string::npos);

    sample::Derived d;
    d.OwnValue = 1;
    d.BaseValue = 2;
    EXPECT_EQ(JsonText::ToJson(d), R"({"OwnValue":1,"BaseValue":2})");
    EXPECT_EQ(JsonText::ToJson(std::vector<sample::FloatEvent>{}), "[]");
}

TEST(JsonRecord, RoundTripsEveryMemberKind) {
    Card card;
    card.Name = "Rider \"7\"";
    card.Count = -3;
    card.Speed = 357.9f;
    card.State = sample::LeanStates::Stand;
    // Zero in an optional is a value, not an absence: it must come back as 0 and not as empty.
    card.Rank = 0;
    card.Events = {{1.25f, 0.5f}};
    card.Scores = {{"x", 9}};
    card.Extra = 5;
    card.Child = std::make_shared<sample::Inner>(sample::Inner{"c1"});
    card.Flag = true;
    card.Stamp = -1;
    auto back = JsonText::FromJson<Card>(JsonText::ToJson(card));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, card.Name);
    EXPECT_EQ(back->Count, -3);
    // Compared exactly, so the written text must hold enough digits to give back the same float.
    EXPECT_EQ(back->Speed, 357.9f);
    EXPECT_EQ(back->State, sample::LeanStates::Stand);
    EXPECT_EQ(back->Rank, 0);
    EXPECT_EQ(back->Events, card.Events);
    EXPECT_EQ(back->Scores, card.Scores);
    EXPECT_EQ(back->Extra, 5);
    ASSERT_TRUE(back->Child);
    EXPECT_EQ(back->Child->Id, "c1");
    EXPECT_TRUE(back->Flag);
    EXPECT_EQ(back->Stamp, -1);
}

TEST(JsonRecord, ReadsTolerantly) {
    LogCapture log;
    // Missing keys keep defaults, unknown keys are ignored, null keeps the default (empties an
    // optional), and convertible wrong types are converted.
    auto card = JsonText::FromJson<Card>(
        R"({"Count":"12","Speed":"2.5","Name":42,"State":"1","Rank":null,"Flag":"TRUE","Stamp":2.5,)"
        R"("Events":[null,{"EventTime":"3","Value":1}],"Unknown":{"deep":[1]},"Child":null,"Extra":null})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Count, 12);
    EXPECT_EQ(card->Speed, 2.5f);
    EXPECT_EQ(card->Name, "42");
    EXPECT_EQ(card->State, sample::LeanStates::Back);
    EXPECT_FALSE(card->Rank);
    EXPECT_TRUE(card->Flag);
    EXPECT_EQ(card->Stamp, 2);  // fractions round half to even
    ASSERT_EQ(card->Events.size(), 2u);
    // A null element still takes its place in the list, as a default event; dropping it would
    // shift the ones after it.
    EXPECT_EQ(card->Events[0], sample::FloatEvent{});
    EXPECT_EQ(card->Events[1], (sample::FloatEvent{3.0f, 1.0f}));
    EXPECT_EQ(log.Count(LogType::Error), 0);

    auto defaults = JsonText::FromJson<Card>(R"({"Name":null,"Count":null,"Speed":""})");
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->Name, "Guest");
    EXPECT_EQ(defaults->Count, 7);
    // Empty text for a number counts as no value and keeps the default, rather than becoming 0 or
    // an error.
    EXPECT_EQ(defaults->Speed, 1.5f);

    auto numbersAsText = JsonText::FromJson<Card>(R"({"Name":1.5,"Count":3.5,"Flag":0})");
    ASSERT_TRUE(numbersAsText);
    EXPECT_EQ(numbersAsText->Name, "1.5");
    // 3.5 lies between 3 and 4 and goes to the even 4, just as 2.5 goes to 2. A fraction given as
    // text, such as "12.5", is refused for an integer instead.
    EXPECT_EQ(numbersAsText->Count, 4);
    EXPECT_FALSE(numbersAsText->Flag);
}

TEST(JsonRecord, MatchesKeysRegardlessOfCaseWhereAsked) {
    auto loose = JsonText::FromJson<sample::Loose>(R"({"USERID":5,"NickName":"Vex","nickname":"ignored"})");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->userId, 5);
    EXPECT_EQ(loose->nickName, "Vex");  // the first key that matches

    // Both keys match when case is ignored, so the exact one has to be preferred over the one that
    // comes first.
    auto exact = JsonText::FromJson<sample::Loose>(R"({"nickname":"low","nickName":"exact"})");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->nickName, "exact");  // an exact match wins

    // Card's macro is the strict one: "count" is then an unknown key and Count keeps 7, until the
    // option relaxes this for a single call.
    auto strict = JsonText::FromJson<Card>(R"({"count":1})");
    ASSERT_TRUE(strict);
    EXPECT_EQ(strict->Count, 7);
    JsonReadOptions options;
    options.anyCaseKeys = true;
    auto relaxed = JsonText::FromJson<Card>(R"({"count":1})", options);
    ASSERT_TRUE(relaxed);
    EXPECT_EQ(relaxed->Count, 1);
}

TEST(JsonRecord, UnreadableTextLogsTheTypeAndYieldsNothing) {
    // Each reason is a piece of the expected error line. 3000000000 is more than the 2147483647 an
    // int holds, and a nested fault is named by its path, such as Events[0].Value. The last text
    // nests 100000 arrays, which has to end in an error and not in exhausted stack.
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"{", "parse"},
        {R"({"Count":{"a":1}})", "Count"},
        {R"({"Count":3000000000})", "out of range"},
        {R"({"Count":"12.5"})", "not an integer"},
        {R"({"Events":{"EventTime":1}})", "Events"},
        {R"({"Events":[{"Value":[1]}]})", "Events[0].Value"},
        {R"({"Flag":"yes"})", "Flag"},
        {R"([1,2])", "object"},
        {"{\"Extra\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "deep"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(JsonText::FromJson<Card>(c.text)) << c.text;
        // Exactly two lines, in order: a plain one naming the record type, then the error with the
        // reason. The first is compared letter for letter, so its wording is part of the contract.
        ASSERT_EQ(log.lines().size(), 2u) << c.text;
        EXPECT_EQ(log.lines()[0].type, LogType::Log);
        EXPECT_EQ(log.lines()[0].text, "Error catched!!!!!!!!!! sample::Card");
        EXPECT_EQ(log.lines()[1].type, LogType::Error);
        EXPECT_NE(log.lines()[1].text.find(c.reason), std::string::npos) << log.lines()[1].text;
    }
}

TEST(JsonRecord, SkippingWrongTypesKeepsDefaultsAndReadsTheRest) {
    JsonReadOptions options;
    // Only the value that does not fit is skipped, at any depth: the first event stays in the list
    // with its default Value, so the second keeps index 1.
    options.skipWrongTypes = true;
    LogCapture log;
    auto card =
        JsonText::FromJson<Card>(R"({"Count":{"a":1},"Name":"ok","Events":[{"Value":[1]},{"Value":2}]})", options);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Count, 7);
    EXPECT_EQ(card->Name, "ok");
    ASSERT_EQ(card->Events.size(), 2u);
    EXPECT_EQ(card->Events[1].Value, 2.0f);
    // A skipped value leaves no trace in the log, unlike a failed read.
    EXPECT_TRUE(log.lines().empty());
}

TEST(JsonRecord, EmptyNullAndNulPaddedDocuments) {
    LogCapture log;
    // Empty, blank and null documents also yield nothing, but silently: they count as no data, not
    // as a fault.
    EXPECT_FALSE(JsonText::FromJson<Card>(""));
    EXPECT_FALSE(JsonText::FromJson<Card>("  \n"));
    EXPECT_FALSE(JsonText::FromJson<Card>("null"));
    EXPECT_TRUE(log.lines().empty());

    // Trailing NUL bytes, as left by a fixed-size buffer, are ignored, and so is a UTF-8 byte
    // order mark in front.
    std::string padded = std::string(R"({"Count":9})") + std::string(5, '\0');
    auto card = JsonText::FromJson<Card>(padded);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Count, 9);
    EXPECT_TRUE(JsonText::FromJson<Card>("\xEF\xBB\xBF{\"Count\":1}"));

    // A NUL followed by anything else is not padding, so the text is refused. It is the only read
    // in this test that logs an error, hence the count of 1.
    EXPECT_FALSE(JsonText::FromJson<Card>(std::string(R"({"Count":9})") + '\0' + "x"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
}
