/*
 * Runs the static storage facades under two runtimes in turn, each with its own persistent folder.
 * Values written under the first must be readable there after a close and absent under the second.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"

using engine::storage::PlayerPrefs;
using engine::storage::SecureStorage;

TEST(StorageFacades, UseTheRuntimesPersistentFolder) {
    TempFolder first, second;
    {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = first.path().string();
        engine::Runtime runtime(settings);
        PlayerPrefs::SetInt("coins", 10);
        SecureStorage::Set("SocHash", "abc");
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);  // reopened from the file
        EXPECT_EQ(SecureStorage::Get("SocHash"), "abc");
    }
    {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = second.path().string();
        engine::Runtime runtime(settings);
        // The calls above left both facades in use when the first runtime ended, so nothing may
        // carry over from it.
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        EXPECT_FALSE(SecureStorage::Has("SocHash"));
        // Closing comes before the runtime and, later, the temporary folders are destroyed.
        PlayerPrefs::Close();
        SecureStorage::Close();
    }
}
