// Container-level checks: the index, the bounds every range is held to, and what a
// damaged file does to Open.
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/bundles/BundleFile.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/PayloadInflater.h"
#include "tests/engine/bundles/BundleTestSupport.h"

namespace engine {
namespace {

using namespace bundle_format;
using Bytes = std::vector<unsigned char>;

Bytes SampleBundle(PayloadCodec codec = PayloadCodec::Lz4) {
    BundleWriter w(6, codec);
    w.Add("bundle_items", AssetType::Text, std::string_view("{\"BundleItems\":[]}"));
    const auto tex = w.Add("Textures/Atlas", AssetType::Texture, std::string(4096, 'x'));
    w.Add("Left", AssetType::Sprite, std::string_view("L"), static_cast<std::int32_t>(*tex));
    w.Add("Right", AssetType::Sprite, std::string_view("R"), static_cast<std::int32_t>(*tex));
    w.Add("track_items", AssetType::Text, std::string_view("{}"));
    return w.Serialize();
}

std::shared_ptr<BundleFile> OpenBytes(Bytes bytes, std::string* error) {
    return BundleFile::Open(ByteSource::FromMemory(std::move(bytes), "test"), error);
}

// Re-seals the header after a test edits fields in it, so the edit itself is what gets
// rejected rather than the header checksum.
void ResealHeader(Bytes& b) {
    PutU64(b.data() + kOffHeaderChecksum, Checksum(b.data(), kOffHeaderChecksum));
}
void ResealIndex(Bytes& b) {
    const auto off = GetU64(b.data() + kOffIndexOffset);
    const auto size = GetU64(b.data() + kOffIndexSize);
    PutU64(b.data() + kOffIndexChecksum, Checksum(b.data() + off, static_cast<std::size_t>(size)));
    ResealHeader(b);
}
unsigned char* FirstEntry(Bytes& b) {
    return b.data() + GetU64(b.data() + kOffIndexOffset);
}

TEST(BundleFile, IndexRoundTripWithNamesParentsAndPayloads) {
    std::string error;
    auto file = OpenBytes(SampleBundle(), &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->formatVersion(), kFormatVersion);
    ASSERT_EQ(file->entries().size(), 5u);

    // Whole name and final path part, any letter case.
    for (const char* name : {"textures/atlas", "TEXTURES/ATLAS", "atlas", "AtLaS"}) {
        auto hits = file->FindByName(name);
        ASSERT_EQ(hits.size(), 1u) << name;
        EXPECT_EQ(hits[0]->type, AssetType::Texture);
    }
    EXPECT_TRUE(file->FindByName("Textures").empty());
    EXPECT_TRUE(file->FindByName("missing").empty());

    const auto* atlas = file->FindByName("atlas")[0];
    EXPECT_EQ(test::RawPayload(*file, *atlas), std::string(4096, 'x'));
    auto children = file->Children(atlas->id);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->name, "Left");
    EXPECT_EQ(children[1]->name, "Right");
    EXPECT_EQ(test::RawPayload(*file, *file->FindByName("BUNDLE_ITEMS")[0]), "{\"BundleItems\":[]}");
}

// Only ASCII capitals fold: their neighbours and the bytes of other letters stay, in the sixteen-wide
// part of a long name as in its tail.
TEST(BundleFile, NamesFoldOnlyAsciiCapitals) {
    EXPECT_EQ(BundleFile::FoldName("@AZ[`az{\xC3\x89QUIPE/HELMET_Albedo_ZONE@[`{\xC3\x89"),
              "@az[`az{\xC3\x89quipe/helmet_albedo_zone@[`{\xC3\x89");
    EXPECT_EQ(BundleFile::FoldName(""), "");
}

// Lookups fold the asked name eight bytes at a time: every byte value, at every place in a word and
// in a short tail, must find its asset in any ASCII case and nothing else.
TEST(BundleFile, LookupFoldsEveryByteAsFoldNameDoes) {
    BundleWriter w(6, PayloadCodec::Stored);
    std::vector<std::string> names;
    const auto at = [](int b) { return static_cast<std::size_t>(b % 9); };  // where byte b sits in its name
    for (int b = 1; b < 256; ++b) {
        std::string name = std::string(at(b), 'p') + static_cast<char>(b) + "k" + std::to_string(b) +
                           std::string(static_cast<std::size_t>(b % 11), 'Q');
        ASSERT_TRUE(w.Add(name, AssetType::Text, std::string_view("x")));
        names.push_back(name);
    }
    std::string error;
    auto file = OpenBytes(w.Serialize(), &error);
    ASSERT_TRUE(file) << error;
    for (const std::string& name : names) {
        const std::string folded = BundleFile::FoldName(name);
        std::string upper = name;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        for (const std::string& asked : {name, folded, upper}) {
            const auto hits = file->FindByName(asked);
            ASSERT_EQ(hits.size(), 1u) << asked;
            EXPECT_EQ(hits[0]->name, name);
        }
    }
    // Only letters have a case: '@' is not '`', nor '[' '{', nor a byte from 0x80 on another.
    for (int b = 1; b < 256; ++b) {
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) continue;
        std::string other = names[static_cast<std::size_t>(b - 1)];
        other[at(b)] = static_cast<char>(b ^ 0x20);
        EXPECT_TRUE(file->FindByName(other).empty()) << b;
    }
}

TEST(BundleFile, WriterRejectsBadInput) {
    BundleWriter w;
    std::string error;
    EXPECT_FALSE(w.Add("", AssetType::Text, std::string_view("x"), kNoParent, &error));
    EXPECT_FALSE(
        w.Add(std::string(kMaxNameLength + 1, 'n'), AssetType::Text, std::string_view("x"), kNoParent, &error));
    EXPECT_FALSE(w.Add("orphan", AssetType::Sprite, std::string_view("x"), 7, &error));
    const auto top = w.Add("top", AssetType::Texture, std::string_view("x"));
    const auto sub = w.Add("sub", AssetType::Sprite, std::string_view("x"), static_cast<std::int32_t>(*top));
    ASSERT_TRUE(sub);
    // Sub-assets hang off top-level assets only.
    EXPECT_FALSE(w.Add("subsub", AssetType::Sprite, std::string_view("x"), static_cast<std::int32_t>(*sub), &error));
    EXPECT_NE(error.find("parent"), std::string::npos);
}

TEST(BundleFile, FileRoundTripOnDisk) {
    const std::string path = ::testing::TempDir() + "/roundtrip_" + std::to_string(::getpid()) + ".bundle";
    BundleWriter w;
    w.Add("hello", AssetType::Text, std::string_view("world"));
    std::string error;
    ASSERT_TRUE(w.WriteToFile(path, &error)) << error;
    auto file = BundleFile::OpenPath(path, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(test::RawPayload(*file, file->entries()[0]), "world");
    EXPECT_FALSE(BundleFile::OpenPath(path + ".missing", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

struct Damage {
    const char* what;
    void (*apply)(Bytes&);
    const char* expected;  // part of the error text
    PayloadCodec sample = PayloadCodec::Lz4;
};

const Damage kDamages[] = {
    {"empty file", [](Bytes& b) { b.clear(); }, "too short"},
    {"cut inside the header", [](Bytes& b) { b.resize(40); }, "too short"},
    {"cut inside the payloads", [](Bytes& b) { b.resize(kHeaderSize + 10); }, "truncated"},
    {"cut inside the index", [](Bytes& b) { b.pop_back(); }, "truncated"},
    {"trailing garbage", [](Bytes& b) { b.push_back(0); }, "trailing"},
    {"bad magic", [](Bytes& b) { b[0] = 'Z'; }, "bad magic"},
    {"newer format",
     [](Bytes& b) {
         PutU32(b.data() + kOffVersion, kFormatVersion + 1);
         ResealHeader(b);
     },
     "not supported"},
    {"header bit flip", [](Bytes& b) { b[kOffAssetCount] ^= 1; }, "header checksum"},
    {"index past the end",
     [](Bytes& b) {
         PutU64(b.data() + kOffIndexOffset, b.size() - 4);
         ResealHeader(b);
     },
     "outside the file"},
    {"index size past the end",
     [](Bytes& b) {
         PutU64(b.data() + kOffIndexSize, 1ull << 40);
         ResealHeader(b);
     },
     "outside the file"},
    {"index offset inside the header",
     [](Bytes& b) {
         PutU64(b.data() + kOffIndexOffset, 8);
         ResealHeader(b);
     },
     "outside the file"},
    {"huge asset count",
     [](Bytes& b) {
         PutU32(b.data() + kOffAssetCount, 0xFFFFFFFFu);
         ResealHeader(b);
     },
     "asset count"},
    {"index byte flip", [](Bytes& b) { b[b.size() - 3] ^= 0x40; }, "index checksum"},
    {"payload byte flip", [](Bytes& b) { b[kHeaderSize + 2] ^= 0x40; }, "checksum mismatch in asset"},
    {"entry offset past the index",
     [](Bytes& b) {
         PutU64(FirstEntry(b) + 12, b.size());
         ResealIndex(b);
     },
     "outside the payload area"},
    {"entry size wraps around",
     [](Bytes& b) {
         PutU64(FirstEntry(b) + 20, ~0ull - 10);
         ResealIndex(b);
     },
     "outside the payload area"},
    {"entry claims a huge raw size",
     [](Bytes& b) {
         PutU64(FirstEntry(b) + 28, 1ull << 29);
         ResealIndex(b);
     },
     "impossible raw size"},
    {"unknown payload codec",
     [](Bytes& b) {
         FirstEntry(b)[9] = 9;
         ResealIndex(b);
     },
     "unknown payload codec"},
    {"codec after the stored one",
     [](Bytes& b) {
         FirstEntry(b)[9] = 3;
         ResealIndex(b);
     },
     "unknown payload codec"},
    {"stored codec in a version 4 file",
     [](Bytes& b) {
         PutU32(b.data() + kOffVersion, 4);
         ResealHeader(b);
     },
     "stored codec, which format version 4 does not have", PayloadCodec::Stored},
    {"stored payload whose raw size differs",
     [](Bytes& b) {
         PutU64(FirstEntry(b) + 28, GetU64(FirstEntry(b) + 20) - 1);
         ResealIndex(b);
     },
     "raw size differs", PayloadCodec::Stored},
    {"unknown asset type",
     [](Bytes& b) {
         FirstEntry(b)[8] = 99;
         ResealIndex(b);
     },
     "unknown asset type"},
    {"name longer than the index",
     [](Bytes& b) {
         PutU16(FirstEntry(b) + 10, 1000);
         ResealIndex(b);
     },
     "name"},
    {"repeated id",
     [](Bytes& b) {
         // Second entry follows the first one's fixed part and name ("bundle_items").
         PutU32(FirstEntry(b) + kEntryFixedSize + 12, 0);
         ResealIndex(b);
     },
     "repeats id"},
    {"sprite parent missing",
     [](Bytes& b) {
         unsigned char* e = FirstEntry(b);
         PutU32(e + 4, 42);
         ResealIndex(b);
     },
     "parent"},
};

// Sets the ids of SampleBundle's five entries (and the sprites' parent to the atlas's new id).
void RenumberIds(Bytes& b, const std::uint32_t (&ids)[5]) {
    unsigned char* e = FirstEntry(b);
    for (const std::uint32_t id : ids) {
        PutU32(e, id);
        if (GetU32(e + 4) != static_cast<std::uint32_t>(kNoParent)) PutU32(e + 4, ids[1]);
        e += kEntryFixedSize + GetU16(e + 10);
    }
    ResealIndex(b);
}

// The bundler numbers assets from 0 one after another, which needs no id table; any other numbering
// (older or other writers) is looked up through one, and both answer alike.
TEST(BundleFile, IdsInARunOrScatteredAreFound) {
    const struct {
        std::uint32_t ids[5];
    } cases[] = {{{0, 1, 2, 3, 4}}, {{5, 6, 7, 8, 9}}, {{100, 7, 55, 3, 1000}}, {{4, 3, 2, 1, 0}}};
    for (const auto& c : cases) {
        Bytes bytes = SampleBundle();
        RenumberIds(bytes, c.ids);
        std::string error;
        auto file = OpenBytes(bytes, &error);
        ASSERT_TRUE(file) << error;
        for (std::size_t i = 0; i < 5; ++i) {
            const BundleIndexEntry* e = file->FindById(c.ids[i]);
            ASSERT_TRUE(e) << c.ids[i];
            EXPECT_EQ(e, &file->entries()[i]);
        }
        const auto children = file->Children(c.ids[1]);
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[1]->name, "Right");
        const std::uint32_t past = *std::max_element(std::begin(c.ids), std::end(c.ids)) + 1;
        for (const std::uint32_t absent : {past, 11u, 999u, 0xFFFFFFFFu})
            EXPECT_EQ(file->FindById(absent), nullptr) << absent;
    }
}

TEST(BundleFile, DamagedFilesOpenNothingAndSayWhy) {
    for (const Damage& d : kDamages) {
        Bytes bytes = SampleBundle(d.sample);
        d.apply(bytes);
        std::string error;
        EXPECT_FALSE(OpenBytes(bytes, &error)) << d.what;
        EXPECT_NE(error.find(d.expected), std::string::npos) << d.what << ": " << error;
        EXPECT_NE(error.find("bundle 'test'"), std::string::npos) << d.what << ": " << error;
    }
}

TEST(BundleFile, UnverifiedOpenStillCatchesBadPayloadOnRead) {
    Bytes bytes = SampleBundle();
    bytes[kHeaderSize + 2] ^= 0x40;
    std::string error;
    auto file = BundleFile::Open(ByteSource::FromMemory(bytes, "test"), &error, /*verifyPayloads=*/false);
    ASSERT_TRUE(file) << error;
    Bytes stored;
    EXPECT_FALSE(file->ReadStored(file->entries()[0], stored, &error));
    EXPECT_NE(error.find("checksum mismatch"), std::string::npos);
}

class PayloadCodecs : public ::testing::TestWithParam<PayloadCodec> {};

TEST_P(PayloadCodecs, RefuseToReadPastTheRawSizeOrThroughGarbage) {
    const PayloadCodec codec = GetParam();
    BundleWriter w(6, codec);
    w.Add("a", AssetType::Text, std::string_view("abcdef"));
    auto file = OpenBytes(w.Serialize(), nullptr);
    ASSERT_TRUE(file);
    const auto& e = file->entries()[0];
    ASSERT_EQ(e.codec, codec);
    Bytes stored;
    ASSERT_TRUE(file->ReadStored(e, stored, nullptr));

    char buf[16];
    {
        PayloadInflater in(stored, e.rawSize, codec);
        ASSERT_TRUE(in.Read(buf, 6));
        EXPECT_TRUE(in.Finish()) << in.error();
        EXPECT_EQ(std::string(buf, 6), "abcdef");
    }
    {
        PayloadInflater in(stored, e.rawSize, codec);
        EXPECT_FALSE(in.Read(buf, 7));  // one more than there is
    }
    {
        PayloadInflater in(stored, e.rawSize, codec);
        ASSERT_TRUE(in.Read(buf, 3));
        EXPECT_FALSE(in.Finish());  // half read
    }
    {
        // The stream holds 6 bytes; a payload that claims 5 must not pass.
        PayloadInflater in(stored, 5, codec);
        ASSERT_TRUE(in.Read(buf, 5));
        EXPECT_FALSE(in.Finish());
    }
    {
        // One that claims 7 must not pass either.
        PayloadInflater in(stored, 7, codec);
        EXPECT_FALSE(in.Read(buf, 7));
    }
    if (codec != PayloadCodec::Stored) {  // stored bytes are whatever they are; their checksum guards them
        Bytes garbage(stored.size(), 0xAB);
        PayloadInflater in(garbage, e.rawSize, codec);
        EXPECT_FALSE(in.Read(buf, 6));
        EXPECT_FALSE(in.error().empty());
    }
    {
        Bytes cut(stored.begin(), stored.end() - 3);
        PayloadInflater in(cut, e.rawSize, codec);
        EXPECT_FALSE(in.Read(buf, 6) && in.Finish());
    }
    {
        Bytes longer = stored;
        longer.push_back(0);
        PayloadInflater in(longer, e.rawSize, codec);
        EXPECT_FALSE(in.Read(buf, 6) && in.Finish());
    }
    {
        // The other codec's stream is garbage to this one.
        BundleWriter other(6, codec == PayloadCodec::Lz4 ? PayloadCodec::Zlib : PayloadCodec::Lz4);
        other.Add("a", AssetType::Text, std::string_view("abcdef"));
        auto otherFile = OpenBytes(other.Serialize(), nullptr);
        Bytes otherStored;
        ASSERT_TRUE(otherFile->ReadStored(otherFile->entries()[0], otherStored, nullptr));
        PayloadInflater in(otherStored, e.rawSize, codec);
        EXPECT_FALSE(in.Read(buf, 6) && in.Finish());
    }
}

INSTANTIATE_TEST_SUITE_P(Bundles, PayloadCodecs,
                         ::testing::Values(PayloadCodec::Zlib, PayloadCodec::Lz4, PayloadCodec::Stored),
                         [](const auto& info) { return std::string(PayloadCodecName(info.param)); });

// Bundles written before LZ4 (version 1, zlib payloads, a zero flags byte) are still read: players
// keep downloaded bundles in their persistent folder across updates.
TEST(BundleFile, ZlibOnlyBundlesKeepTheVersionOneLayout) {
    Bytes bytes = SampleBundle(PayloadCodec::Zlib);
    EXPECT_EQ(GetU32(bytes.data() + kOffVersion), kZlibOnlyFormatVersion);
    EXPECT_EQ(FirstEntry(bytes)[9], 0);
    std::string error;
    auto file = OpenBytes(bytes, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->formatVersion(), 1u);
    for (const auto& e : file->entries()) EXPECT_EQ(e.codec, PayloadCodec::Zlib);
    EXPECT_EQ(test::RawPayload(*file, *file->FindByName("atlas")[0]), std::string(4096, 'x'));

    // Version 1 never read its flags byte: whatever a writer left there, the payload is zlib.
    FirstEntry(bytes)[9] = 7;
    ResealIndex(bytes);
    file = OpenBytes(bytes, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(test::RawPayload(*file, file->entries()[0]), "{\"BundleItems\":[]}");

    Bytes lz4 = SampleBundle(PayloadCodec::Lz4);
    EXPECT_EQ(GetU32(lz4.data() + kOffVersion), kFormatVersion);
    EXPECT_EQ(FirstEntry(lz4)[9], 1);
}

// Newer files start every payload on a 16-byte boundary with zeros between, so stored arrays are
// block-copied; the version 1 layout keeps them back to back. Either way the index covers the rest.
TEST(BundleFile, PayloadsOfNewerFilesStartAligned) {
    for (const PayloadCodec codec : {PayloadCodec::Stored, PayloadCodec::Lz4, PayloadCodec::Zlib}) {
        const Bytes bytes = SampleBundle(codec);
        std::string error;
        auto file = OpenBytes(bytes, &error);
        ASSERT_TRUE(file) << error;
        const bool packed = codec == PayloadCodec::Zlib;
        std::uint64_t end = kHeaderSize;
        for (const auto& e : file->entries()) {
            if (packed)
                EXPECT_EQ(e.offset, end) << e.name;
            else
                EXPECT_EQ(e.offset % kPayloadAlignment, 0u) << e.name;
            EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(end),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(e.offset),
                                    [](unsigned char c) { return c == 0; }));
            EXPECT_LT(e.offset - end, packed ? 1u : kPayloadAlignment);
            end = e.offset + e.storedSize;
        }
        EXPECT_EQ(GetU64(bytes.data() + kOffIndexOffset), end);
        EXPECT_EQ(test::RawPayload(*file, *file->FindByName("track_items")[0]), "{}");
    }
}

TEST(BundleFile, RawSizeBoundFollowsTheCodec) {
    // LZ4 expands at most about 255:1; a claim beyond that is refused before anything is decoded.
    Bytes bytes = SampleBundle(PayloadCodec::Lz4);
    const std::uint64_t stored = GetU64(FirstEntry(bytes) + 20);
    PutU64(FirstEntry(bytes) + 28, stored * 300);
    ResealIndex(bytes);
    std::string error;
    EXPECT_FALSE(OpenBytes(bytes, &error));
    EXPECT_NE(error.find("impossible raw size"), std::string::npos) << error;

    // The real worst case stays inside the bound: a megabyte of zeros.
    BundleWriter w(9, PayloadCodec::Lz4);
    w.Add("zeros", AssetType::Text, std::string(1 << 20, '\0'));
    auto file = OpenBytes(w.Serialize(), &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(test::RawPayload(*file, file->entries()[0]), std::string(1 << 20, '\0'));
}

// Random damage to a real file must only ever fail cleanly: Open either rejects it or
// yields an index whose every payload read stays within bounds (ASan watches).
TEST(BundleFile, BoundedFuzzNeverReadsOutOfBounds) {
    const Bytes original = SampleBundle();
    std::mt19937 rng(1234);
    int opened = 0;
    for (int i = 0; i < 3000; ++i) {
        Bytes b = original;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < edits; ++k) {
            switch (rng() % 4) {
                case 0:
                    b[rng() % b.size()] ^= static_cast<unsigned char>(1u << (rng() % 8));
                    break;
                case 1:
                    b[rng() % b.size()] = static_cast<unsigned char>(rng());
                    break;
                case 2:
                    b.resize(rng() % b.size() + 1);
                    break;
                case 3:
                    PutU64(b.data() + 8 * (rng() % 8), rng());
                    break;
            }
        }
        // Half the runs fix the checksums up so the deeper checks get exercised too.
        if (i % 2 == 0 && b.size() >= kHeaderSize) {
            const auto off = GetU64(b.data() + kOffIndexOffset);
            const auto size = GetU64(b.data() + kOffIndexSize);
            if (off <= b.size() && size <= b.size() - off)
                ResealIndex(b);
            else
                ResealHeader(b);
        }
        std::string error;
        auto file = BundleFile::Open(ByteSource::FromMemory(b, "fuzz"), &error, (i % 3) != 0);
        if (!file) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        ++opened;
        for (const auto& e : file->entries()) {
            EXPECT_LE(e.offset + e.storedSize, file->fileSize());
            test::RawPayload(*file, e);
        }
    }
    EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace engine
