#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "tests/tools/backend/TestBackend.h"
#include "tools/backend/Accounts.h"

using backend_test::TempDir;
using backend_test::TestBackend;

namespace {

std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& data) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().rfind("backend.sqlite.damaged-", 0) == 0) out.push_back(entry.path());
    return out;
}

void Overwrite(const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A database with a few players in it, closed so that everything is in the main file.
void FillDatabase(const std::filesystem::path& data) {
    backend::BackendOptions options;
    options.data_folder = data;
    backend::Backend server(options);
    server.SetLogSink([](backend::LogLevel, std::string_view) {});
    for (int i = 0; i < 200; ++i) {
        backend::PlayerSeed seed;
        seed.device_id = "device-" + std::to_string(i);
        seed.device_hash = "hash";
        seed.nickname = std::string(100, 'n');
        ASSERT_TRUE(server.SeedPlayer(seed).ok);
    }
    server.Stop();
}

}  // namespace

TEST(StoreFile, ADamagedDatabaseIsMovedAsideAndAFreshOneServes) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file)> damage;
    };
    const Case cases[] = {
        {"not a database at all",
         [](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << std::string(8192, 'x'); }},
        {"a page overwritten with garbage",
         [](const std::filesystem::path& file) { Overwrite(file, 4096 * 3, std::string(4096, '\x5a')); }},
        {"the header's page size broken", [](const std::filesystem::path& file) { Overwrite(file, 16, "\x01\x03"); }},
        {"cut in half",
         [](const std::filesystem::path& file) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto data = dir.path() / "data";
        FillDatabase(data);
        c.damage(data / "backend.sqlite");

        backend::BackendOptions options;
        TestBackend b(options, false);
        std::filesystem::remove_all(b.data());
        std::filesystem::copy(data, b.data());
        ASSERT_TRUE(b.Start()) << b.server().LastError();

        const auto aside = MovedAside(b.data());
        ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept for inspection, not deleted";
        bool logged = false;
        for (const auto& line : b.log_lines)
            logged = logged || (line.find("damaged") != std::string::npos &&
                                line.find(aside[0].filename().string()) != std::string::npos);
        EXPECT_TRUE(logged) << "a clear error line names the moved file";

        auto fresh = b.AuthBody("device-1", "hash");
        ASSERT_EQ(fresh.status, 200);
        EXPECT_TRUE(fresh.json["isNew"]) << "the fresh database knows no player";
        EXPECT_EQ(b.Get("/profile", fresh.json["accessToken"].get<std::string>()).status, 200);
    }
}

TEST(StoreFile, AnUnreachableDatabaseIsAnErrorAndNothingIsMoved) {
    TestBackend b({}, false);
    std::filesystem::create_directories(b.data() / "backend.sqlite");  // a folder where the file should be
    EXPECT_FALSE(b.Start());
    EXPECT_NE(b.server().LastError().find("cannot open the database"), std::string::npos) << b.server().LastError();
    EXPECT_TRUE(std::filesystem::is_directory(b.data() / "backend.sqlite"));
    EXPECT_TRUE(MovedAside(b.data()).empty());
}

TEST(StoreFile, AnEarlierSchemaKeepsItsPlayersAndTheirDeviceHashes) {
    TempDir dir;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "backend.sqlite").string().c_str(), &db), SQLITE_OK);
    // The first schema: one credential on the device row, replays without their size.
    const char* v1 =
        "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT);"
        "INSERT INTO meta VALUES('schema_version', '1');"
        "CREATE TABLE players(id INTEGER PRIMARY KEY AUTOINCREMENT, created_ms INTEGER NOT NULL,"
        " is_new INTEGER NOT NULL DEFAULT 1, nickname TEXT, instagram TEXT, country TEXT, city TEXT,"
        " facebook_id TEXT UNIQUE, apple_id TEXT UNIQUE, gsi_id TEXT UNIQUE, coins INTEGER NOT NULL DEFAULT 0,"
        " gems INTEGER NOT NULL DEFAULT 0, energy INTEGER NOT NULL DEFAULT 0, fuel INTEGER NOT NULL DEFAULT 0,"
        " energy_capacity INTEGER NOT NULL DEFAULT 0, fuel_capacity INTEGER NOT NULL DEFAULT 0,"
        " fuel_refill INTEGER, energy_refill INTEGER, league INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE devices(device_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL, credential TEXT, app_id TEXT);"
        "CREATE TABLE replays(id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL,"
        " track_id TEXT NOT NULL, vehicle_id TEXT NOT NULL, division INTEGER NOT NULL, mode INTEGER NOT NULL,"
        " path_num INTEGER NOT NULL, duration REAL NOT NULL, encoded TEXT NOT NULL, created_ms INTEGER NOT NULL);"
        "INSERT INTO players(id, created_ms, nickname, coins) VALUES(7, 0, 'Veteran', 1234);"
        "CREATE TABLE stats(player_id INTEGER PRIMARY KEY);"
        "INSERT INTO stats(player_id) VALUES(7);"
        "INSERT INTO replays(player_id, track_id, vehicle_id, division, mode, path_num, duration, encoded, created_ms)"
        " VALUES(7, 't', '1975', 1, 0, 0, 60, 'abcdef', 0);";
    ASSERT_EQ(sqlite3_exec(db, v1, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    const std::string credential = backend::Accounts::DeviceCredential("old-device", "old-hash");
    const std::string bind = "INSERT INTO devices VALUES('old-device', 7, '" + credential + "', 'com.korvo.mx')";
    ASSERT_EQ(sqlite3_exec(db, bind.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    TestBackend b({}, false);
    std::filesystem::remove_all(b.data());
    std::filesystem::copy(data, b.data());
    ASSERT_TRUE(b.Start()) << b.server().LastError();
    EXPECT_TRUE(MovedAside(b.data()).empty());
    auto back = b.AuthBody("old-device", "old-hash");
    ASSERT_EQ(back.status, 200);
    EXPECT_EQ(back.json["user"]["id"], 7);
    EXPECT_EQ(b.AuthBody("old-device", "other-hash").status, 410);
}
