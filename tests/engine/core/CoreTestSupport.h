/*
 * Probe callbacks append lines through Note to one journal shared by the whole test program, and
 * tests compare what Take returns with the order they expect. Take also empties the journal, so a
 * test calls it once after its setup to drop the early lines. The fixture clears the journal
 * before each test, and it keeps the log capture alive longer than the runtime so that shutdown
 * messages are caught as well.
 */
#pragma once
// Shared fixture of the engine core tests: a fresh headless Runtime per test, log lines captured, and a
// journal that components write their callbacks into.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"

namespace coretest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}
inline void Note(const std::string& s) {
    Journal().push_back(s);
}

// Writes "<name>.<Callback>" for each lifecycle callback.
class Probe : public engine::MonoBehaviour {
public:
    void Awake() override { Note(name() + ".Awake"); }
    void OnEnable() override { Note(name() + ".OnEnable"); }
    void Start() override { Note(name() + ".Start"); }
    void FixedUpdate() override {
        // Off by default, so that stepping many frames does not bury the lifecycle lines.
        if (logFrames) Note(name() + ".FixedUpdate");
    }
    void Update() override {
        if (logFrames) Note(name() + ".Update");
    }
    void LateUpdate() override {
        if (logFrames) Note(name() + ".LateUpdate");
    }
    void OnDisable() override { Note(name() + ".OnDisable"); }
    void OnDestroy() override { Note(name() + ".OnDestroy"); }
    bool logFrames = false;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        engine::RuntimeSettings s;
        s.logToConsole = false;
        s.persistentDataPath = ::testing::TempDir() + "mx_core_persistent";
        // Runs after the defaults are set and before the runtime is built, so a derived fixture
        // can override any of them.
        ConfigureSettings(s);
        log = std::make_unique<engine::LogCapture>();
        rt = std::make_unique<engine::Runtime>(s);
    }
    void TearDown() override {
        // The runtime goes first: its shutdown still runs component callbacks and may log.
        rt.reset();
        log.reset();
    }
    virtual void ConfigureSettings(engine::RuntimeSettings&) {}

    static std::vector<std::string> Take() {
        auto j = Journal();
        Journal().clear();
        return j;
    }

    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace coretest
