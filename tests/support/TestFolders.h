#pragma once

// Set-up shared by the suites that run an install of the game on a fresh folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace mx::test {

// An empty folder under the system's temporary one, named after the running test and this process so
// that suites run in parallel never share one; it holds an empty "persistent" subfolder.
inline std::filesystem::path FreshTestFolder(std::string_view prefix, std::string_view suffix = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name(prefix);
    if (info != nullptr) name += std::string(info->test_suite_name()) + "_" + info->name() + "_";
    name += std::to_string(::getpid());
    name += suffix;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "persistent");
    return folder;
}

// Engine settings of a portrait phone screen that keeps its preferences in `persistent` and its log
// to the capture only.
inline engine::RuntimeSettings PortraitPhoneSettings(const std::filesystem::path& persistent) {
    engine::RuntimeSettings settings;
    settings.persistentDataPath = persistent.string();
    settings.logToConsole = false;
    settings.screenWidth = 1080;
    settings.screenHeight = 1920;
    return settings;
}

}  // namespace mx::test
