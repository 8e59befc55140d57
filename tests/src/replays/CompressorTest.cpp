/*
 * Pins the text form of a replay in both directions: Base64 around a four-byte length, low byte
 * first, followed by a gzip member. The helpers take a good text apart and put it together again
 * with a false length or a damaged member, which is how most of the failure tests get their input.
 * The sample JSON is 736 bytes long, so 736 is the honest prefix wherever it appears. The closing
 * test feeds seeded random damage through the same decoder and checks the bounds of whatever still
 * decodes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "engine/codec/Bytes.h"
#include "engine/core/LogCapture.h"
#include "src/replays/Compressor.h"
#include "src/replays/ReplayJson.h"
#include "tests/src/replays/ReplayFixtures.h"

namespace mx {
namespace {

using engine::codec::Base64;
using engine::codec::Bytes;

// The sample record's replay text at zlib's default level, as any client on zlib writes it.
const std::string kSampleText =
    "4AIAAB+LCAAAAAAAAAN1UsFuwjAM/ZecS5W0K9t6AwbiwCQ0qm3StEOWmhE1NFWaDirEv89JoZqmcnPs9+yXZ5/IVOftpPxWQNKPOLkPHwMWhfQzIF"
    "NZgCuudS2t1CXWT+RIUkZDygLSkpSGLDojcq14C2Ypq/o/lobxg4eOrtiNMM3X/AdKW3uQDzO5x/FsPqJJQF65asBRo8QR3nay6vH4zowURX2jA3Iu"
    "CJLGAVlqlUPe1Wjo262Al8Nk/DXKs9y62EGXwPOV1oXP3eIkPYc5zkQIUAoMdy4Mc6ib81cZqkZinnvnuFpzw/dgwZB0y1UN5+un4zH1bTofZobX"
    "u+EJsZvQ20ivLnrrNwdpxW5Q04XBOsYLVLjWrjxmIbo5a4xBhm8zzRDYp1x3l4n6DGp1Ce+o0QVkbQWekWnL1UZoAyibJZReUt1a/dYWSh/cmQVk"
    "fgTRdPcU+VatO9MYwye53UrRKIu3dee1GwnukeBj8fy+5hY/Sc+/TaLOq+ACAAA=";

// The same record written by another gzip writer (level 1, its own header flags): a text as it may
// come from another client through the game service.
const std::string kStoredText =
    "4AIAAB+LCAAAAAAABAN1Uk1vwjAM/S85lyhpV7b1BgzEgUloIDZp2iFrzYgITZWmgwrx3+eYD22I3WL7+dl+L3vWt0XbK78MsOw9Se/5YyRjLj4i"
    "1tdrCMWprbXXtsT6nu1YJgUXMmItywSX8QGRU6NacGNd1ddYwZMHgnbO2Fnums/hN5S+JkJ6zvUGx8thR6QRWyjTYCR4nAby15WuLniM507n6/qS"
    "2bPfDNhzQrAsidjYmgKKI7vgRDcBVd5uxqsjNvPK43A6awyqmFi7ptx/PTjv1CPDtr08B2PAqaDY7R6U7+9mksfYWBSksjJT5dQGPDiWLZWpIdDS"
    "0UlXECPqhqmBU/Xq9oQkTLjIKM4qkvSzrfb56lp62unUITl1vECFth6160qOag4a59A3ounP0a9LKngUMnjHCYS7hgQp6uwa5m0VHMZLrFdmllsH"
    "6L9MBSIodbSVXBsZu8UaVoY7yJvj34uJqg3fNMHnk14udd4Yj9/wDuOFchpCkGIwen6bKo9HisMPTaLOq+ACAAA=";

// The pieces of a replay text: the prefix value and the gzip member.
Bytes Block(const std::string& text) {
    // Expects valid Base64, since the result is unwrapped unchecked; callers pass the constants
    // above or the compressor's own output.
    return Base64::Decode(text).value();
}

// Nothing compares the length with the data, so a test can state any length it likes. Shifting
// writes the low byte first on every host: 736 is 0x2E0 and becomes E0 02 00 00. The unsigned cast
// gives -5 a defined pattern, FB FF FF FF.
std::string WithPrefix(std::int32_t length, const Bytes& gzip) {
    Bytes block(4);
    const auto raw = static_cast<std::uint32_t>(length);
    for (int i = 0; i < 4; ++i) block[i] = static_cast<std::uint8_t>(raw >> (8 * i));
    block.insert(block.end(), gzip.begin(), gzip.end());
    return Base64::Encode(block);
}

Bytes GzipPart(const std::string& text) {
    Bytes block = Block(text);
    return Bytes(block.begin() + 4, block.end());
}

// Compares the exact text, so another compression level or header field fails here even if the
// result would still decode.
TEST(CompressorTest, GoldenReplayText) {
    EXPECT_EQ(Compressor::Compress(test::kSampleJson), kSampleText);
}

// The compressed bytes differ from the compressor's own, but both the JSON and the record parsed
// from it must match the sample.
TEST(CompressorTest, DecodesATextFromAnotherWriter) {
    auto json = Compressor::Decompress(kStoredText);
    ASSERT_TRUE(json.ok()) << json.error();
    EXPECT_EQ(json.value(), test::kSampleJson);
    const auto replay = ReplayJson::FromJson(json.value());
    ASSERT_TRUE(replay.has_value());
    EXPECT_EQ(*replay, test::SampleReplay());
}

// Even an empty input gives a prefix and a gzip member. That keeps it distinct from a truly empty
// text, which the decoder rejects for having no length prefix.
TEST(CompressorTest, EmptyTextIsAZeroPrefixAndAnEmptyMember) {
    const std::string text = Compressor::Compress("");
    EXPECT_EQ(text, "AAAAAB+LCAAAAAAAAAMDAAAAAAAAAAAA");
    auto back = Compressor::Decompress(text);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), "");
}

TEST(CompressorTest, PrefixCountsUtf8Bytes) {
    // The literal is broken after \x9C because the following b and e are hex digits and would be
    // taken into the escape. The bytes add up to 2 + 8 + 3 + 1 + 3 + 3 = 20, against 13
    // characters.
    const std::string text =
        "\xC3\x9C"
        "berholt \xE2\x80\x94 \xE9\x80\x9F\xE3\x81\x84";  // 13 characters
    const Bytes block = Block(Compressor::Compress(text));
    EXPECT_EQ(block[0], 20);
    // The low byte comes first, so a length of 20 leaves the other three at zero.
    EXPECT_EQ(block[1] | block[2] | block[3], 0);
    EXPECT_EQ(Compressor::Decompress(Compressor::Compress(text)).value(), text);
}

TEST(CompressorTest, RoundTripsAnyTextAsOneBase64Line) {
    // A fixed seed gives the same noise on each run. The 300000 random bytes hardly shrink while
    // the run of x shrinks extremely well, so both ends of the compression ratio are covered; the
    // text with zero bytes needs its explicit length.
    std::mt19937 random(7);
    std::string noisy(300000, ' ');
    for (char& c : noisy) c = static_cast<char>(random());
    const std::string texts[] = {"{}", test::kSampleJson, std::string("a\0b\0", 4), std::string(100000, 'x'), noisy};
    for (const std::string& text : texts) {
        const std::string encoded = Compressor::Compress(text);
        EXPECT_EQ(encoded.size() % 4, 0u);
        EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        auto back = Compressor::Decompress(encoded);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back.value(), text);
    }
}

TEST(CompressorTest, TextBeyondTheLimitIsNotEncoded) {
    engine::LogCapture log;
    // One byte over the limit is enough. The empty result cannot be mistaken for a compressed
    // empty text, which is never empty.
    EXPECT_EQ(Compressor::Compress(std::string(Compressor::kMaxTextBytes + 1, '{')), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "beyond the replay limit"));
}

TEST(CompressorTest, MalformedTextFailsWithAnError) {
    const Bytes gzip = GzipPart(kSampleText);
    Bytes corrupt = gzip;
    // These bytes lie behind the ten-byte gzip header, so the header still reads and the failure
    // has to come from the deflate data.
    for (std::size_t i = 12; i < 40; ++i) corrupt[i] ^= 0x5A;
    Bytes notGzip = gzip;
    notGzip[0] = 0x00;
    // Each case names a piece of the message, which tells the checks apart. 0x7FFFFFFF is also
    // more than the data can hold, yet the limit is reported, so that check comes first. 4,000,000
    // passes the limit but is far beyond what a few hundred deflated bytes can yield, and a length
    // of 1 with no data fails for the same reason.
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"stray characters", "not*base64!", "not Base64"},
        {"white space", kSampleText.substr(0, 8) + "\n" + kSampleText.substr(8), "not Base64"},
        {"bad length", kSampleText.substr(1), "not Base64"},
        {"short buffer", Base64::Encode(Bytes{1, 2, 3}), "no length prefix"},
        {"empty text", "", "no length prefix"},
        {"negative prefix", WithPrefix(-5, gzip), "negative"},
        {"prefix beyond the limit", WithPrefix(0x7FFFFFFF, gzip), "beyond the limit"},
        {"prefix beyond what the data holds", WithPrefix(4'000'000, gzip), "more than they can hold"},
        {"prefix with no data", WithPrefix(1, {}), "more than they can hold"},
        {"corrupt deflate data", WithPrefix(736, corrupt), "replay data"},
        {"not a gzip member", WithPrefix(736, notGzip), "replay data"},
    };
    for (const auto& c : cases) {
        auto result = Compressor::Decompress(c.text);
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_NE(result.error().find(c.error), std::string::npos) << c.what << ": " << result.error();
    }
}

TEST(CompressorTest, TruncatedGzipNeverReadsAsAReplay) {
    engine::LogCapture log;
    const Bytes gzip = GzipPart(kSampleText);
    // The cuts fall at nothing, inside the header, just behind it, halfway, and 20 bytes before
    // the end, which removes the eight-byte trailer and some deflate data.
    for (std::size_t keep : {std::size_t{0}, std::size_t{5}, std::size_t{11}, gzip.size() / 2, gzip.size() - 20}) {
        auto result = Compressor::Decompress(WithPrefix(736, Bytes(gzip.begin(), gzip.begin() + keep)));
        // Decoding alone may succeed on a cut member; what must not happen is that the result also
        // parses as a replay.
        EXPECT_FALSE(result.ok() && ReplayJson::FromJson(result.value()).has_value()) << keep;
    }
}

TEST(CompressorTest, ShortInflateIsZeroFilledAndStillReads) {
    const Bytes gzip = GzipPart(kSampleText);
    // The prefix sets the size of the result. At 776 the 736 bytes of JSON are followed by 40 zero
    // bytes, which the JSON reader has to tolerate.
    auto longer = Compressor::Decompress(WithPrefix(736 + 40, gzip));
    ASSERT_TRUE(longer.ok()) << longer.error();
    EXPECT_EQ(longer.value(), test::kSampleJson + std::string(40, '\0'));
    const auto replay = ReplayJson::FromJson(longer.value());
    ASSERT_TRUE(replay.has_value());
    EXPECT_EQ(*replay, test::SampleReplay());

    // A prefix that is too small cuts the text at 700 bytes instead of failing.
    auto shorter = Compressor::Decompress(WithPrefix(700, gzip));
    ASSERT_TRUE(shorter.ok()) << shorter.error();
    EXPECT_EQ(shorter.value(), test::kSampleJson.substr(0, 700));
}

// Random and damaged texts: every outcome is a clean error or a bounded text, never a crash, a
// huge allocation or a read past the block (the sanitizer build watches the last two).
TEST(CompressorTest, FuzzedTextsFailCleanly) {
    engine::LogCapture log;
    std::mt19937 random(21);
    const Bytes valid = Block(kSampleText);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    int decoded = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        Bytes block;
        switch (i % 4) {
            case 0: {  // random alphabet characters
                text.resize(random() % 64);
                for (char& c : text) c = alphabet[random() % alphabet.size()];
                break;
            }
            case 1: {  // random bytes behind a small prefix
                block.resize(4 + random() % 96);
                for (auto& b : block) b = static_cast<std::uint8_t>(random());
                // Clearing the two high bytes keeps the length between 0 and 65535, so these
                // blocks get past the sign check and reach the later ones.
                block[2] = block[3] = 0;
                break;
            }
            case 2: {  // bit flips in a valid block
                block = valid;
                for (int flips = 1 + random() % 4; flips > 0; --flips)
                    block[random() % block.size()] ^= 1u << (random() % 8);
                break;
            }
            default: {  // a valid block cut short
                // The cut may leave zero bytes; the block is then empty and the text stays empty,
                // which is a valid input to try as well.
                block.assign(valid.begin(), valid.begin() + random() % valid.size());
                break;
            }
        }
        // The first kind fills the text directly and leaves the block empty, so it must not be
        // overwritten here.
        if (!block.empty()) text = Base64::Encode(block);
        auto result = Compressor::Decompress(text);
        if (!result.ok()) {
            EXPECT_FALSE(result.error().empty());
            continue;
        }
        ++decoded;
        // A successful result means the text was valid Base64 with a full prefix, so unwrapping it
        // and taking off four bytes both hold.
        const std::size_t compressed = Base64::Decode(text).value().size() - 4;
        EXPECT_LE(result.value().size(), Compressor::kMaxTextBytes);
        EXPECT_LE(result.value().size(), compressed * Compressor::kMaxInflateRatio);
        (void)ReplayJson::FromJson(result.value());
    }
    // Without a single success the two size checks above would never have run.
    EXPECT_GT(decoded, 0);  // some damage (in the trailer, say) still inflates
}

}  // namespace
}  // namespace mx
