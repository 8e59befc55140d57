/*
 * Compares ReplayJson with QuorExt, the general serializer, on the same input, so the general one
 * serves as the expected result and few outputs are spelled out here. Seeded random records check
 * the writer text for text. The reader is checked on hand-picked odd texts, on the writer's own
 * output and on randomly damaged texts. Where a text is refused, both readers have to refuse it:
 * two empty results count as equal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/core/LogCapture.h"
#include "src/frame/QuorExt.h"
#include "src/replays/ReplayJson.h"
#include "tests/src/replays/ReplayFixtures.h"

namespace mx {
namespace {

// The replay's own writer and reader skip the general JSON tree for speed; what they give must be
// what the general serializer gives.

Replay RandomReplay(std::mt19937& random) {
    // Fixed seeds in the callers make a failing record come back on the next run of the same
    // build.
    std::uniform_real_distribution<float> wide(-5000.0f, 5000.0f);
    std::uniform_int_distribution<int> count(0, 6);
    // Half the draws are plain fractions. The rest aim at number formatting: zero, exact powers of
    // two from 2^-30 to 2^29, magnitudes up to 5e9, and whole floats, which need their trailing
    // ".0".
    auto f = [&] {
        switch (random() % 8) {
            case 0:
                return 0.0f;
            case 1:
                return std::ldexp(1.0f, static_cast<int>(random() % 60) - 30);
            case 2:
                return -wide(random) * 1e6f;
            case 3:
                return static_cast<float>(static_cast<int>(wide(random)));
            default:
                return wide(random);
        }
    };
    Replay r;
    // Gives 0 to 60 samples, and the three sample arrays always get the same length. Each event
    // list below draws its own count of 0 to 6, so empty arrays turn up too.
    for (int n = count(random) * 10; n > 0; --n) {
        r.BodyAngle.push_back(f());
        r.BikeBodyPosition.push_back(SerializableVector2(f(), f()));
        r.PlayerHipsPosition.emplace_back(f(), f());
    }
    for (int n = count(random); n > 0; --n) r.ScrubEvents.emplace_back(f(), f());
    // The cast turns a full 32-bit draw into an int, so negative and very large trick numbers are
    // written as well.
    for (int n = count(random); n > 0; --n) r.TricksEvents.push_back({f(), static_cast<int>(random()), f()});
    for (int n = count(random); n > 0; --n) r.LeanEvents.push_back({f(), static_cast<LeanStates>(random() % 4)});
    for (int n = count(random); n > 0; --n) {
        r.HeadLookStateEvents.push_back({f(), static_cast<HeadLookState>(random() % 3)});
    }
    for (int n = count(random); n > 0; --n) r.AccellerationEvents.push_back({f(), f(), random() % 2 == 0});
    for (int n = count(random); n > 0; --n) r.CrashEvents.emplace_back(f(), 0.0f);
    for (int n = count(random); n > 0; --n) r.WhipScrubSwitch.emplace_back(f(), static_cast<float>(random() % 2));
    // Only some of the scalars are filled; the others, like WhipEvents and Trick360Event, keep
    // their defaults.
    r.ReplayTime = f();
    r.TotalScores = static_cast<int>(random());
    r.Style = -static_cast<int>(random() % 100);
    r.FMXPath = static_cast<int>(random() % 3);
    return r;
}

TEST(ReplayJsonEquivalenceTest, WriterMatchesTheGeneralSerializer) {
    std::mt19937 random(101);
    for (int i = 0; i < 300; ++i) {
        const Replay r = RandomReplay(random);
        ASSERT_EQ(ReplayJson::ToJson(r), QuorExt::ToJson(r)) << i;
    }
    // Values the random records don't produce: not-a-number, both infinities, the smallest
    // denormal and negative zero. The texts are compared, not the floats, so not-a-number being
    // unequal to itself does no harm.
    Replay odd;
    odd.BodyAngle = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                     -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min(), -0.0f};
    EXPECT_EQ(ReplayJson::ToJson(odd), QuorExt::ToJson(odd));
}

TEST(ReplayJsonEquivalenceTest, ReaderMatchesTheGeneralReader) {
    engine::LogCapture log;
    // Each text needs only the same outcome from both readers, whether that is a record or a
    // refusal. A new odd input can be added without working out its result by hand.
    const std::string texts[] = {
        test::kSampleJson,
        R"({"FMXPath":2,"BodyAngle":[1,2.5,-3E+02],"Future":{"deep":[{"a":[1,{"b":null}]}]},"ReplayTime":7})",
        R"({"LeanEvents":[{"State":1,"Extra":[1,2],"EventTime":0.5},{}],"x":"y"})",
        R"({"BodyAngle":[1],"BodyAngle":[2,3],"Flow":1,"Flow":2})",  // repeated keys: the last wins
        R"({"Flow":"12","Style":" 3 ","ReplayTime":"1,5"})",         // numbers as text
        R"({"Flow":2.5,"Variety":3.0,"TotalScores":1e3})",           // fractions into integers
        R"({"Flow":null,"BodyAngle":null,"LeanEvents":[null]})",
        R"({"Flow":true,"BodyAngle":{"a":1},"ScrubEvents":[1,2]})",  // wrong types
        R"({"Flow":99999999999,"ReplayTime":1e300,"StrokeType":-2147483648})",
        R"({"AccellerationEvents":[{"AdditionalParameter":1,"HoldedTime":"2"}]})",
        R"({"BikeBodyPosition":[{"x":0.125,"y":1e-45},{"y":-7}]})",
        R"({"BodyAngle":[1,2]} )",
        "\xEF\xBB\xBF{\"Flow\":4}",
        R"({"Flow":1} trailing)",
        R"([{"Flow":1}])",
        R"("just text")",
        R"({"Flow":1)",
        std::string(300, '[') + std::string(300, ']'),
        R"({"Unknown":)" + std::string(300, '[') + std::string(300, ']') + "}",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(ReplayJson::FromJson(text), QuorExt::FromJson<Replay>(text)) << text.substr(0, 120);
    }
    // Texts in the writer's exact form, with many samples and events, which the short hand-written
    // cases above don't cover.
    std::mt19937 random(202);
    for (int i = 0; i < 300; ++i) {
        const std::string text = ReplayJson::ToJson(RandomReplay(random));
        ASSERT_EQ(ReplayJson::FromJson(text), QuorExt::FromJson<Replay>(text)) << i;
    }
}

// Damaged texts: the replay reader accepts nothing the general reader refuses, and reads alike.
TEST(ReplayJsonEquivalenceTest, DamagedTextsReadAsTheGeneralReaderReadsThem) {
    engine::LogCapture log;
    std::mt19937 random(303);
    // Fragments that break or bend the syntax: brackets and quotes out of place, a stray escape, a
    // two-byte UTF-8 character, a number beyond float range, a leading zero and a second "Flow"
    // key.
    const std::string pieces[] = {"{",   "}",        "[",     "]",  ",",  ":",        "\"",   "-",
                                  "0",   "7",        ".",     "e",  "E+", " ",        "null", "true",
                                  "\\n", "\xC3\xA9", "1e999", "-0", "00", "\"Flow\"", "\t"};
    // Both a hand-written sample and the writer's own text, which the exact-shape reader takes.
    std::mt19937 recordRandom(304);
    const std::string written = ReplayJson::ToJson(RandomReplay(recordRandom));
    int read = 0;
    for (int i = 0; i < 3000; ++i) {
        // Every round starts from a fresh copy, so damage doesn't pile up from one round to the
        // next.
        std::string text = i % 2 == 0 ? std::string(test::kSampleJson) : written;
        // One to three edits remove at most nine characters in all. Both starting texts are far
        // longer, so the text can't become empty and the modulo below never divides by zero.
        for (int edits = 1 + random() % 3; edits > 0; --edits) {
            const std::size_t at = random() % text.size();
            const std::string& piece = pieces[random() % std::size(pieces)];
            switch (random() % 3) {
                case 0:
                    text.insert(at, piece);
                    break;
                case 1:
                    // The position lies inside the text, and erase stops at its end when fewer
                    // characters remain than asked for.
                    text.erase(at, 1 + random() % 3);
                    break;
                default:
                    text.replace(at, 1, piece);
                    break;
            }
        }
        const auto mine = ReplayJson::FromJson(text);
        ASSERT_EQ(mine, QuorExt::FromJson<Replay>(text)) << text;
        if (mine) ++read;
    }
    // Without this the test would also pass if both readers refused every damaged text, which
    // would leave the values they read uncompared.
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace mx
