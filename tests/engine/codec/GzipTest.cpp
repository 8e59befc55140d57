/*
 * Exercises gzip compression and two ways of reading it back. Decompress is strict: it takes an
 * upper bound on the output and refuses damaged, cut or trailing data. DecompressFixed returns
 * exactly the size asked for, cutting or zero-filling as needed, and tolerates a stream that ends
 * early but not one that is corrupt. Most inputs are made by MustCompress, so a fault in the
 * compressor can show up in the reading tests too.
 */
#include "engine/codec/Gzip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using engine::codec::Bytes;
using engine::codec::Gzip;
using engine::codec::ToBytes;

namespace {

// The fixed seed gives the same bytes on each run; the cast keeps the low eight bits of each draw.
Bytes RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& v : b) v = static_cast<std::uint8_t>(rng());
    return b;
}

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. On failure it
// returns an empty buffer, and the test carries on with that.
Bytes MustCompress(const Bytes& in) {
    auto r = Gzip::Compress(in);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Bytes{};
}

}  // namespace

TEST(Gzip, RoundTripsAndWritesAGzipMember) {
    // Empty, short, UTF-8, highly repetitive and practically incompressible input. The last has to
    // survive although compression cannot shrink it.
    const Bytes cases[] = {Bytes{}, ToBytes("hello"), ToBytes("gr\xc3\xbc\xc3\x9f dich \xe2\x9c\x93"),
                           Bytes(300000, 'x'), RandomBytes(200000, 7)};
    for (const Bytes& input : cases) {
        Bytes packed = MustCompress(input);
        // Ten bytes of header and eight of trailer are the least a member can have, so this holds
        // for the empty input too.
        ASSERT_GE(packed.size(), 18u);  // header + trailer
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        // The bound is exactly the input's size, which for the empty case means a limit of 0.
        auto back = Gzip::Decompress(packed, input.size());
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back.value(), input);
    }
}

TEST(Gzip, ReadsStreamsWrittenByOtherTools) {
    // `printf hello | gzip -n -9`
    const Bytes fromGzipTool = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xcb, 0x48, 0xcd,
                                0xc9, 0xc9, 0x07, 0x00, 0x86, 0xa6, 0x10, 0x36, 0x05, 0x00, 0x00, 0x00};
    auto r = Gzip::Decompress(fromGzipTool, 100);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r.value(), ToBytes("hello"));

    // The gzip format allows members to be joined end to end, and a reader must return their
    // contents joined as well, not stop after the first.
    Bytes twoMembers = fromGzipTool;
    twoMembers.insert(twoMembers.end(), fromGzipTool.begin(), fromGzipTool.end());
    auto both = Gzip::Decompress(twoMembers, 100);
    ASSERT_TRUE(both.ok()) << both.error();
    EXPECT_EQ(both.value(), ToBytes("hellohello"));
}

TEST(Gzip, EnforcesTheCallersSizeBound) {
    // A megabyte of zeros packs into less than 5000 bytes, so the input's size says nothing about
    // the output's. The limit has to be applied to what is unpacked.
    Bytes bomb = MustCompress(Bytes(1 << 20, 0));
    EXPECT_LT(bomb.size(), 5000u);
    auto refused = Gzip::Decompress(bomb, 1000);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("limit"), std::string::npos);
    EXPECT_TRUE(Gzip::Decompress(bomb, 1 << 20).ok());  // exactly at the bound is fine
}

TEST(Gzip, RejectsBrokenInput) {
    Bytes good = MustCompress(ToBytes("the quick brown fox jumps over the lazy dog, again and again and again"));
    Bytes flipped = good;
    flipped[good.size() / 2] ^= 0x55;
    Bytes badCrc = good;
    // The trailer is four bytes of CRC and then four of length, so six from the end falls inside
    // the CRC. The compressed data stays intact and only the checksum can give this away.
    badCrc[good.size() - 6] ^= 0x01;
    // Removes five of the eight trailer bytes; the data itself is complete, yet the member must
    // still be refused.
    Bytes truncated(good.begin(), good.end() - 5);
    Bytes trailing = good;
    trailing.push_back('!');
    Bytes zlibNotGzip = {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};

    struct Case {
        const char* name;
        Bytes data;
    } cases[] = {{"flipped body", flipped}, {"bad crc", badCrc},   {"truncated", truncated},
                 {"trailing", trailing},    {"zlib", zlibNotGzip}, {"empty", Bytes{}}};
    for (const auto& c : cases) {
        auto r = Gzip::Decompress(c.data, 1 << 20);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_FALSE(r.error().empty()) << c.name;
    }
}

TEST(Gzip, FixedSizeReadTruncatesOrZeroFills) {
    Bytes packed = MustCompress(ToBytes("abcdef"));
    auto shorter = Gzip::DecompressFixed(packed, 3);
    ASSERT_TRUE(shorter.ok());
    EXPECT_EQ(shorter.value(), ToBytes("abc"));

    auto longer = Gzip::DecompressFixed(packed, 8);
    ASSERT_TRUE(longer.ok());
    EXPECT_EQ(longer.value(), (Bytes{'a', 'b', 'c', 'd', 'e', 'f', 0, 0}));

    auto none = Gzip::DecompressFixed(MustCompress(Bytes{}), 0);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().empty());

    // A member cut short (its trailer and part of its data missing) yields what it holds, zero-filled:
    // the lenient read that the whole-buffer fast path must not turn into a failure.
    Bytes text;
    // Only the letters a to z are written and never a zero, so a zero at the end of the result
    // below can come only from the filling.
    for (int i = 0; i < 20000; ++i) text.push_back(static_cast<std::uint8_t>('a' + (i * 7919) % 26));
    Bytes cut = MustCompress(text);
    cut.resize(cut.size() / 2);
    auto partial = Gzip::DecompressFixed(cut, text.size());
    ASSERT_TRUE(partial.ok()) << partial.error();
    ASSERT_EQ(partial.value().size(), text.size());
    // The first difference must lie beyond index 1000, which shows that real data was recovered
    // before the zeros begin.
    EXPECT_GT(std::mismatch(text.begin(), text.end(), partial.value().begin()).first - text.begin(), 1000);
    EXPECT_EQ(partial.value().back(), 0);

    Bytes corrupt = MustCompress(Bytes(5000, 'q'));
    // A plain gzip header is ten bytes long, so index 10 is the first byte of the compressed data.
    // Missing data is tolerated, wrong data is not.
    corrupt[10] ^= 0xff;
    EXPECT_FALSE(Gzip::DecompressFixed(corrupt, 5000).ok());
    EXPECT_FALSE(Gzip::DecompressFixed(ToBytes("not gzip"), 4).ok());
}
