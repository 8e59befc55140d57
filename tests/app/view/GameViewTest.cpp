#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/FramePng.h"
#include "tests/support/TestFolders.h"
#include "tests/support/VirtualDisplay.h"

namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// mx_game with `args` in `folder` (persistent data there, output captured); its exit status.
int RunGame(const std::filesystem::path& folder, const std::string& env, const std::string& args) {
    const std::string command = "env " + env + " MX_PERSISTENT_DATA_PATH=" + (folder / "persistent").string() + " " +
                                MX_GAME_BINARY + " " + args + " > " + (folder / "out.txt").string() + " 2> " +
                                (folder / "err.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameView, AScreenshotOfTheMainJobShowsTheRiderOnTheTrackAtThatTime) {
    mx::test::VirtualDisplay display;
    ASSERT_TRUE(display.ready()) << display.why();
    const auto folder = mx::test::FreshTestFolder("mx_view_");
    const auto png = folder / "race.png";
    ASSERT_EQ(RunGame(folder, "", "--screenshot " + png.string() + " --at 64"), 0) << Slurp(folder / "out.txt");
    const std::string log = Slurp(folder / "out.txt") + Slurp(folder / "err.txt");
    EXPECT_NE(log.find("Screenshot: " + png.string() + " at 64"), std::string::npos) << log;
    std::string why;
    const auto image = engine::platform::FramePng::Read(png, &why);
    ASSERT_TRUE(image) << why;
    // The race is on at 64 s (after the first tutorial, the opponent search, its fee and the intro): the bike (its
    // moving bodies are orange) against the sky and the track.
    int bike = 0, sky = 0;
    for (const engine::Color32& c : image->pixels) {
        if (c.r > 120 && c.g < 110 && c.b < 60) ++bike;
        if (c.b > 180 && c.r < 160 && c.g > 140) ++sky;
    }
    EXPECT_GT(bike, 500);
    EXPECT_GT(sky, int(image->pixels.size() / 4));
    std::filesystem::remove_all(folder);
}

// The window as a person starts it: start-up, the menu and into the first tutorial in real time, whose
// first lesson waits on the person's press; then Ctrl+C closes it like the window's close button, and
// the run ends cleanly.
TEST(GameView, TheWindowReachesTheFirstTutorialInRealTimeAndClosesOnInterrupt) {
    mx::test::VirtualDisplay display;
    ASSERT_TRUE(display.ready()) << display.why();
    const auto folder = mx::test::FreshTestFolder("mx_view_");
    const std::string command = "exec env MX_PERSISTENT_DATA_PATH=" + (folder / "persistent").string() + " " +
                                MX_GAME_BINARY + " --window > " + (folder / "out.txt").string() + " 2>&1";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    // Real time: the start-up takes a few seconds of frames; bounded so a stuck window fails the test.
    bool inTutorial = false;
    for (int i = 0; i < 600 && !inTutorial; ++i) {
        usleep(50 * 1000);
        inTutorial = Slurp(folder / "out.txt").find("Tutorial: step ButtonClickEvent") != std::string::npos;
    }
    kill(pid, SIGINT);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(50 * 1000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the window did not close on Ctrl+C";
    }
    const std::string log = Slurp(folder / "out.txt");
    EXPECT_TRUE(inTutorial) << log;
    EXPECT_NE(log.find("Window: 1280x720"), std::string::npos) << log;
    EXPECT_NE(log.find("Window closed"), std::string::npos) << log;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    std::filesystem::remove_all(folder);
}

TEST(GameView, WithoutADisplayTheWindowAndScreenshotFlagsFailClearly) {
    const auto folder = mx::test::FreshTestFolder("mx_view_");
    for (const std::string args : {"--window", "--screenshot x.png"}) {
        EXPECT_EQ(RunGame(folder, "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", args), 1) << args;
        const std::string err = Slurp(folder / "err.txt");
        EXPECT_NE(err.find("needs a display: no display to open a window on"), std::string::npos) << err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
    std::filesystem::remove_all(folder);
}

}  // namespace
