/*
 * Keeps one process-wide store and forwards the static calls to it. Each call goes through
 * Store(), which compares the current data folder with the one the store was opened for and
 * reopens on a difference.
 */
#include "engine/storage/SecureStorage.h"

#include <memory>
#include <mutex>

#include "engine/core/Application.h"

namespace engine::storage {
namespace {

std::mutex g_mutex;
std::unique_ptr<SecureStore> g_store;
std::string g_folder;

}  // namespace

SecureStore& SecureStorage::Store() {
    std::string folder = Application::persistentDataPath();
    std::lock_guard lock(g_mutex);
    if (!g_store || folder != g_folder) {
        g_store = std::make_unique<SecureStore>(folder);
        g_folder = folder;
    }
    // The lock ends here, but the reference stays valid until Close() or a folder change destroys
    // the store.
    return *g_store;
}

void SecureStorage::Close() {
    std::lock_guard lock(g_mutex);
    g_store.reset();
    g_folder.clear();
}

std::optional<std::string> SecureStorage::Get(std::string_view key) {
    return Store().Get(key);
}
bool SecureStorage::Set(std::string_view key, std::string_view value) {
    return Store().Set(key, value);
}
bool SecureStorage::Has(std::string_view key) {
    return Store().Has(key);
}
bool SecureStorage::Delete(std::string_view key) {
    return Store().Delete(key);
}
bool SecureStorage::CredentialsLost() {
    return Store().CredentialsLost();
}

}  // namespace engine::storage
