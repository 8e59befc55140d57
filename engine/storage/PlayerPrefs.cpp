/*
 * Forwards each preference call to one shared PreferenceStore, which Store creates on demand.
 * Because the accessors all go through Store, a changed data folder is noticed on the next call.
 * The mutex here covers only the choice of store; the store locks its own reads and writes.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>
#include <mutex>

#include "engine/core/Application.h"

namespace engine::storage {
namespace {

std::mutex g_mutex;
std::unique_ptr<PreferenceStore> g_store;
std::string g_folder;

}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    std::string folder = Application::persistentDataPath();
    std::lock_guard lock(g_mutex);
    // A store whose file failed to open still counts as present, so it is kept until Close or a
    // folder change.
    if (!g_store || folder != g_folder) {
        // Closes the old store first; assignment alone would open the new one before that.
        g_store.reset();
        g_store = std::make_unique<PreferenceStore>(folder);
        g_folder = folder;
    }
    return *g_store;
}

void PlayerPrefs::Close() {
    std::lock_guard lock(g_mutex);
    g_store.reset();
    g_folder.clear();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Save();
}

}  // namespace engine::storage
