// mx_bundler's command line: the usage, its exit codes, and that a wrong command writes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/bundles/BundleFile.h"
#include "engine/bundles/BundleFormat.h"

namespace {

namespace fs = std::filesystem;

// Each test gets an empty scratch folder and drives the bundler program through the shell. Run
// leaves the program's output in out.txt there, and Out reads back that of the latest run only,
// because the redirection truncates the file.
class BundlerCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders;
        // the removal after it clears what an earlier process with the same id left.
        dir = fs::path(::testing::TempDir()) / ("mx_bundler_cli_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Exit code of mx_bundler with `args`, its output to a file in the scratch folder.
    int Run(const std::string& args) const {
        // The shell splits the arguments, so a path holding a space would arrive as two. 2>&1 has
        // to follow the file redirection, or errors would go to the test's own output.
        const std::string command = std::string(MX_BUNDLER) + " " + args + " >" + (dir / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        // system() gives a wait status, not an exit code: on Linux an exit with 2 comes back as
        // 512, and WEXITSTATUS gets the 2 out. -1 stands for a shell that did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Out() const {
        std::string text;
        // A file that cannot be opened reads as empty text.
        if (FILE* f = std::fopen((dir / "out.txt").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
            std::fclose(f);
        }
        return text;
    }

    fs::path dir;
    const std::string source = MX_CONTENT_SOURCE;
};

TEST_F(BundlerCommandLine, HelpPrintsTheUsageAndTouchesNothing) {
    EXPECT_EQ(Run("--help"), 0);
    for (const char* word : {"--codec", "--level", "--no-bundle-items", "--list", "--name"})
        EXPECT_NE(Out().find(word), std::string::npos) << word;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // out.txt only
}

TEST_F(BundlerCommandLine, WrongCommandsExitTwoAndWriteNothing) {
    const std::string out = (dir / "b.bundle").string();
    const std::string cases[] = {
        "",                                      // nothing to do
        source,                                  // no output
        source + " " + out + " --level 12",      // out of range
        source + " " + out + " --codec lzma",    // no such codec
        source + " " + out + " --level x",       // not a number
        source + " " + out + " --level",         // missing value
        source + " " + out + " --bogus",         // unknown flag
        (dir / "nowhere").string() + " " + out,  // no such source folder
        "--list " + out + " " + source,          // --list takes no source
    };
    for (const std::string& args : cases) {
        EXPECT_EQ(Run(args), 2) << args << "\n" << Out();
        EXPECT_NE(Out().find("mx_bundler"), std::string::npos) << args;
        // The cases share one output path, so a bundle written by one of them would fail the ones
        // after it too.
        EXPECT_FALSE(fs::exists(out)) << args;
    }
}

TEST_F(BundlerCommandLine, BuildsListsAndNeverMakesAMissingFolder) {
    const fs::path nested = dir / "missing" / "r.bundle";
    // A well-formed command that cannot be carried out exits with 1, apart from the 2 of a wrong
    // command.
    EXPECT_EQ(Run(source + " " + nested.string()), 1);
    EXPECT_NE(Out().find("does not exist"), std::string::npos) << Out();
    EXPECT_FALSE(fs::exists(dir / "missing"));

    const fs::path made = dir / "r.bundle";
    ASSERT_EQ(Run(source + " " + made.string() + " --level 9 --name resources --no-bundle-items"), 0) << Out();
    auto file = engine::BundleFile::OpenPath(made.string(), nullptr);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->FindByName("bundle_items").empty());
    ASSERT_EQ(Run("--list " + made.string()), 0);
    EXPECT_NE(Out().find("format " + std::to_string(engine::bundle_format::kFormatVersion)), std::string::npos)
        << Out();
    EXPECT_NE(Out().find(" stored raw "), std::string::npos) << Out();  // a small bundle: the codec column
    // Written over the first bundle, so the listing below describes this build alone. The codec is
    // accepted in capitals and listed as lz4.
    ASSERT_EQ(Run(source + " " + made.string() + " --codec LZ4 --no-bundle-items"), 0) << Out();
    ASSERT_EQ(Run("--list " + made.string()), 0);
    EXPECT_EQ(Out().find(" stored raw "), std::string::npos) << Out();
    EXPECT_NE(Out().find(" lz4  raw "), std::string::npos) << Out();
    EXPECT_EQ(Run("--list " + (dir / "none.bundle").string()), 1);
}

TEST_F(BundlerCommandLine, AnOverlayFolderJoinsTheBundleAndANameMadeTwiceIsRefused) {
    const fs::path src = dir / "src";
    const fs::path overlay = dir / "generated";
    fs::create_directories(src / "Riding");
    fs::create_directories(overlay / "Riding");
    // A failed ASSERT in here leaves only the lambda, not the test.
    auto write = [](const fs::path& p, const char* text) {
        FILE* f = std::fopen(p.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    };
    write(src / "Riding" / "Bikes.json", "{}");
    write(overlay / "Riding" / "Made.json", "{\"made\": true}");
    const fs::path made = dir / "o.bundle";
    ASSERT_EQ(Run(src.string() + " " + made.string() + " --overlay " + overlay.string()), 0) << Out();
    auto file = engine::BundleFile::OpenPath(made.string(), nullptr);
    ASSERT_TRUE(file);
    // Assets go by their path inside the source or overlay folder without the extension, so
    // Riding/Made.json is found as Riding/Made.
    EXPECT_FALSE(file->FindByName("Riding/Bikes").empty());
    EXPECT_FALSE(file->FindByName("Riding/Made").empty());

    // The overlay may not make an asset the source folder makes, and a missing overlay is a wrong command.
    write(overlay / "Riding" / "Bikes.json", "{}");
    // A new output name, since o.bundle exists from the build above and could not show that the
    // refused build wrote nothing. Both folders now make Riding/Bikes.
    const fs::path clash = dir / "c.bundle";
    EXPECT_EQ(Run(src.string() + " " + clash.string() + " --overlay " + overlay.string()), 1);
    EXPECT_NE(Out().find("already made by"), std::string::npos) << Out();
    EXPECT_FALSE(fs::exists(clash));
    EXPECT_EQ(Run(src.string() + " " + clash.string() + " --overlay " + (dir / "nowhere").string()), 2);
}

}  // namespace
