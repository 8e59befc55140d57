/*
 * Covers the two ways content is served, the manifest with its files under /3/ and the store under
 * /files/, and the path checks in SafePath. Tests write files into a temporary content folder and
 * fetch them over HTTP. The manifest is a list computed at start or on RescanContent, so files it
 * should name must be written before that, while /files/ serves a file written after the start.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/tools/backend/TestBackend.h"
#include "tools/backend/ContentStore.h"
#include "tools/backend/SafePath.h"

using backend_test::TempDir;
using backend_test::TestBackend;

TEST(Cdn, ManifestListsEveryFileWithTheClientsFileHash) {
    TestBackend b({}, false);
    b.WriteContent("json/mx_main_json.json", "{\"a\":1}\n");
    // The length is part of the hashed text: this entry's digest is taken over
    // "assetbundles/android/levels/track_01:3:1024", and the JSON file's text ends in ":3:8".
    b.WriteContent("assetbundles/android/levels/track_01", std::string(1024, 'z'));
    b.WriteContent("assetbundles/android/levels/track_01.meta", "editor file");
    b.WriteContent("manifest.json", "stale");
    ASSERT_TRUE(b.Start());

    auto manifest = b.Get("/3/manifest.json");
    ASSERT_EQ(manifest.status, 200);
    EXPECT_EQ(backend_test::Keys(manifest.json), (std::vector<std::string>{"version", "entries"}));
    const auto& entries = manifest.json["entries"];
    // Four files were written, but the .meta file and the manifest.json in the folder are left out
    // of the list.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(backend_test::Keys(entries[0]), (std::vector<std::string>{"filename", "size", "hash"}));
    // Expected digests worked out with md5sum over "<name>:3:<length>".
    EXPECT_EQ(entries[0]["filename"], "assetbundles/android/levels/track_01");
    EXPECT_EQ(entries[0]["size"], 1024);
    EXPECT_EQ(entries[0]["hash"], "0addb11ad9c58ebd3a14ab160bce3bbc");
    EXPECT_EQ(entries[1]["filename"], "json/mx_main_json.json");
    EXPECT_EQ(entries[1]["hash"], "c9b6ebca24444e8beaa2c5be27c44966");

    auto file = b.Get("/3/assetbundles/android/levels/track_01");
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, std::string(1024, 'z'));

    b.WriteContent("sponsors/logo.png", "png");
    EXPECT_EQ(b.Get("/3/manifest.json").json["entries"].size(), 2u) << "computed at start";
    ASSERT_TRUE(b.server().RescanContent());
    EXPECT_EQ(b.Get("/3/manifest.json").json["entries"].size(), 3u);
}

TEST(FileStore, ServesStorePathsWithAContentHash) {
    TestBackend b;
    b.WriteContent("json/mx_content.json", "[1,2,3]");
    auto r = b.Get("/files/json/mx_content.json");
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "[1,2,3]");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    const std::string hash = r.header("Content-Hash");
    EXPECT_EQ(hash.size(), 64u);
    // The hash works as an entity tag: sent back unchanged, it brings 304, so a client can keep
    // its copy.
    auto same = b.Send("GET", "/files/json/mx_content.json", "", {{"If-None-Match", hash}});
    EXPECT_EQ(same.status, 304);
    EXPECT_EQ(b.Get("/files/json/missing.json").status, 404);
}

TEST(FileStore, AContentTokenWhenSetIsRequired) {
    backend::BackendOptions options;
    options.file_store_token = "content-account-token";
    TestBackend b(options);
    b.WriteContent("json/a.json", "{}");
    // With the option set, a missing token and a wrong one get the same 401; the tests that leave
    // it unset read /files/ without a token.
    EXPECT_EQ(b.Get("/files/json/a.json").status, 401);
    EXPECT_EQ(b.Get("/files/json/a.json", "wrong").status, 401);
    EXPECT_EQ(b.Get("/files/json/a.json", "content-account-token").status, 200);
}

TEST(FileStore, HostilePathsNeverReadOutsideTheContentFolder) {
    TestBackend b;
    b.WriteContent("json/ok.json", "{}");
    // A secret next to the content folder, and a link inside it pointing out.
    const auto secret = b.content().parent_path() / "secret.txt";
    std::ofstream(secret) << "TOP-SECRET";
    std::filesystem::create_symlink(secret, b.content() / "json" / "link.json");
    // "up/secret.txt" has no dot segments, so its name looks ordinary; only resolving the link
    // shows that it leaves the folder.
    std::filesystem::create_directory_symlink(b.content().parent_path(), b.content() / "up");

    const char* targets[] = {
        "/files/../secret.txt",
        "/files/json/../../secret.txt",
        "/files/%2e%2e/secret.txt",
        "/files/%2E%2E%2Fsecret.txt",
        "/files/json/..%2f..%2fsecret.txt",
        "/files//etc/passwd",
        "/files/json/link.json",
        "/files/up/secret.txt",
        "/files/json\\..\\..\\secret.txt",
        "/files/json/ok.json%00.png",
        "/files/./json/ok.json",
        "/files/",
        "/3/../secret.txt",
        "/3/%2e%2e/secret.txt",
        "/3/up/secret.txt",
        "/3/json/link.json",
    };
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        auto r = b.Get(target);
        // Any 4xx passes, because a target may be refused for its name or simply not be found.
        EXPECT_GE(r.status, 400);
        EXPECT_LT(r.status, 500);
        EXPECT_EQ(r.body.find("TOP-SECRET"), std::string::npos);
    }
    EXPECT_EQ(b.Get("/files/json/ok.json").status, 200);
    // Reads the statuses the server itself recorded, so an internal error would show here too.
    for (const auto& entry : b.server().Requests()) EXPECT_LT(entry.status, 500);
}

TEST(SafePath, RefusesNamesThatCouldLeaveTheFolder) {
    const struct {
        const char* name;
        bool clean;
    } cases[] = {
        {"json/a.json", true}, {"/json/a.json", true}, {"a", true},    {"", false},     {"/", false},
        {"..", false},         {"a/../b", false},      {"./a", false}, {"a//b", false}, {"a/", false},
        {"a\\b", false},       {"a\x01", false},       {"//a", false}, {"a/.", false},  {"...", true},
    };
    for (const auto& c : cases) EXPECT_EQ(backend::SafePath::IsClean(c.name), c.clean) << c.name;

    TempDir dir;
    // Resolves links in the temporary folder's own path, so the checks below start from a real
    // location.
    const auto root = std::filesystem::canonical(dir.path());
    std::filesystem::create_directories(root / "in");
    std::ofstream(root / "in" / "f") << "x";
    EXPECT_TRUE(backend::SafePath::Join(root / "in", "f").has_value());
    EXPECT_FALSE(backend::SafePath::Join(root / "in", "missing").has_value());
    EXPECT_FALSE(backend::SafePath::Join(root, "in").has_value()) << "folders are not files";
    std::filesystem::create_directories(root / "inner");
    // As plain text ".../inner/f" starts with ".../in", so a string prefix test would wrongly say
    // yes; the comparison has to respect folder boundaries.
    EXPECT_FALSE(backend::SafePath::IsInside(root / "in", root / "inner" / "f")) << "a sibling sharing a prefix";
}
