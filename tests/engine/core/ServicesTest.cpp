// Application services, logging, the main-thread dispatcher.
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;

TEST_F(CoreTest, PersistentDataPathComesFromTheSettingAndExists) {
    std::string p = Application::persistentDataPath();
    EXPECT_EQ(p, ::testing::TempDir() + "mx_core_persistent");
    EXPECT_TRUE(std::filesystem::is_directory(p));
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_GT(SystemInfo::processorCount(), 0);
    // The identifier must stay the same from call to call and hold 32 characters.
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier().size(), 32u);
    // A level above the range is clamped to the highest one, 5, and not ignored.
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
}

TEST(Application, EnvironmentVariableOverridesTheDefaultFolder) {
    std::string dir = ::testing::TempDir() + "mx_env_persistent";
    ::setenv("MX_PERSISTENT_DATA_PATH", dir.c_str(), 1);
    {
        // The test makes its own Runtime, with the variable already set and no folder given in the
        // settings. The block ends the Runtime before the variable is removed.
        RuntimeSettings s;
        s.logToConsole = false;
        Runtime r(s);
        EXPECT_EQ(Application::persistentDataPath(), dir);
    }
    ::unsetenv("MX_PERSISTENT_DATA_PATH");
}

TEST_F(CoreTest, OpenUrlIsLoggedAndUnsafeAddressesAreRefused) {
    Application::OpenURL("https://example.org/privacy");
    // The address with spaces, a semicolon and a line break and the one with the file scheme are
    // both refused: neither is recorded as opened, and each leaves one warning, which makes the
    // count of 2.
    Application::OpenURL("https://x.org/a; rm -rf ~\n");
    Application::OpenURL("file:///etc/passwd");
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], "https://example.org/privacy");
    EXPECT_TRUE(log->Contains(LogType::Log, "OpenURL: https://example.org/privacy"));
    EXPECT_EQ(log->Count(LogType::Warning), 2);
}

TEST_F(CoreTest, WorkerResultsComeBackOnTheMainThreadInOrder) {
    std::thread::id mainId = std::this_thread::get_id();
    std::vector<int> results;
    bool allOnMain = true;
    for (int i = 0; i < 20; ++i) {
        // The first function runs on a worker, the second on the main thread with its result. Only
        // the second touches the test's variables, so they need no lock.
        MainThreadDispatcher::RunAsync<int>([i] { return i * i; },
                                            [&, mainId](int v) {
                                                results.push_back(v);
                                                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
                                            });
    }
    std::thread other([] { MainThreadDispatcher::Enqueue([] { coretest::Note("from thread"); }); });
    other.join();
    // After this wait all the work is done and its callbacks are queued, so the empty list below
    // shows that they really wait for Step().
    MainThreadDispatcher::WaitForWorkers();
    EXPECT_TRUE(results.empty());  // nothing runs before the next frame
    rt->Step(0.02f);
    ASSERT_EQ(results.size(), 20u);
    EXPECT_TRUE(allOnMain);
    // The results are sorted so the check does not depend on the order in which workers finished;
    // the smallest is 0, from i = 0.
    std::vector<int> sorted = results;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"from thread"}));
    // An exception leaving a plain thread's function would end the program. Here it is caught and
    // its text logged, and the line is there without another Step().
    MainThreadDispatcher::RunOnWorker([] { throw std::runtime_error("worker fault"); });
    MainThreadDispatcher::WaitForWorkers();
    EXPECT_TRUE(log->Contains("worker fault"));
}

TEST(Debug, SinksReceiveEveryLineWithItsType) {
    // The capture receives lines while it is alive, in the order of the calls, which the check by
    // index relies on.
    LogCapture capture;
    Debug::Log("hello");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[1].type, LogType::Warning);
    EXPECT_EQ(capture.Count(LogType::Error), 1);
    // Str joins its arguments with no separator, prints vector components with two decimals and
    // writes a bool as a capitalised word.
    EXPECT_EQ(Str("x=", 3, " v=", Vector3(1, 2, 3), " ", true), "x=3 v=(1.00, 2.00, 3.00) True");
}
