// Interim: an in-memory store with the engine store's typing rules, until the SQLite store is wired.
#include "src/frame/PrefsStore.h"

#include <unordered_map>
#include <variant>

namespace mx {

namespace {
using Value = std::variant<int, float, std::string>;
// The table is built on the first call, so other static objects may use the store during start-up
// without depending on initialization order.
std::unordered_map<std::string, Value>& Table() {
    static std::unordered_map<std::string, Value> table;
    return table;
}
template <class T>
std::optional<T> Read(const std::string& key) {
    const auto it = Table().find(key);
    if (it == Table().end()) return std::nullopt;
    // get_if gives null on a type mismatch instead of throwing, so a key holding a float reads as
    // nothing through GetInt.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}
}  // namespace

// Looks at the key alone, so it can be true while a getter of another type returns nothing.
bool PrefsStore::HasKey(const std::string& key) { return Table().count(key) != 0; }
void PrefsStore::DeleteKey(const std::string& key) { Table().erase(key); }
std::optional<int> PrefsStore::GetInt(const std::string& key) { return Read<int>(key); }
std::optional<float> PrefsStore::GetFloat(const std::string& key) { return Read<float>(key); }
std::optional<std::string> PrefsStore::GetString(const std::string& key) { return Read<std::string>(key); }
// Assignment replaces the type along with the value: after SetFloat on an int key, GetInt finds
// nothing.
void PrefsStore::SetInt(const std::string& key, int value) { Table()[key] = value; }
void PrefsStore::SetFloat(const std::string& key, float value) { Table()[key] = value; }
void PrefsStore::SetString(const std::string& key, const std::string& value) { Table()[key] = value; }

}  // namespace mx
