/*
 * Keeps a process-wide, mutex-guarded table from type name to the functions that create, fill and
 * test a component. Registration writes entries; Create, ReadFields and IsInstance copy an entry
 * out under the lock and call its functions after releasing it. Create and ReadFields turn a
 * std::exception from those functions into a log line and a failure result.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

namespace {
struct Entry {
    ComponentRegistry::Factory factory;
    ComponentRegistry::FieldReader reader;
    ComponentRegistry::InstanceTest isInstance;
};
struct Table {
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Entry, std::less<>> entries;
};
Table& T() {
    static Table* t = new Table();  // process-wide; modules register before they build anything
    return *t;
}
// Copies the entry so that its functions run without the lock: the mutex is not recursive, and a
// factory that itself creates or registers components would otherwise deadlock. The copy also
// stays usable if the name is unregistered meanwhile.
bool Lookup(std::string_view name, Entry& out) {
    Table& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.entries.find(name);
    if (it == t.entries.end()) return false;
    out = it->second;
    return true;
}
}  // namespace

void ComponentRegistry::RegisterRaw(std::string typeName, Factory factory, FieldReader reader,
                                    InstanceTest isInstance) {
    Table& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.entries[std::move(typeName)] = Entry{std::move(factory), std::move(reader), std::move(isInstance)};
}

bool ComponentRegistry::IsInstance(const Component& c, std::string_view typeName) {
    Entry e;
    // An entry registered without a test answers false for every component, as an unknown name
    // does.
    return Lookup(typeName, e) && e.isInstance && e.isInstance(c);
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) {
    Table& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.entries.find(typeName) != t.entries.end();
}

void ComponentRegistry::Unregister(std::string_view typeName) {
    Table& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (auto it = t.entries.find(typeName); it != t.entries.end()) t.entries.erase(it);
}

// Names come out sorted, since the map is ordered by key.
std::vector<std::string> ComponentRegistry::RegisteredNames() {
    Table& t = T();
    std::lock_guard<std::mutex> lock(t.mutex);
    std::vector<std::string> out;
    for (auto& [n, e] : t.entries) out.push_back(n);
    return out;
}

Component* ComponentRegistry::Create(GameObject& go, std::string_view typeName) {
    Entry e;
    // An entry with an empty factory is reported as unknown too.
    if (!Lookup(typeName, e) || !e.factory) {
        Debug::LogError("Unknown component type '" + std::string(typeName) + "' on '" + go.name() + "'");
        return nullptr;
    }
    try {
        return e.factory(go);
    } catch (const std::exception& ex) {
        Debug::LogException(ex, "creating component " + std::string(typeName));
        return nullptr;
    }
}

bool ComponentRegistry::ReadFields(Component& component, std::string_view typeName, const nlohmann::json& fields,
                                   TemplateReadContext& ctx) {
    Entry e;
    if (!Lookup(typeName, e)) {
        Debug::LogError("Unknown component type '" + std::string(typeName) + "'");
        return false;
    }
    // A type without a reader accepts its fields unread and counts as success.
    if (!e.reader) return true;
    try {
        e.reader(component, fields, ctx);
        return true;
    } catch (const std::exception& ex) {
        // Fields the reader applied before it threw stay applied.
        Debug::LogError("Bad fields for component " + std::string(typeName) + " on '" + component.name() +
                        "': " + ex.what());
        return false;
    }
}

}  // namespace engine
