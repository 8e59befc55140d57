#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace mx {

// A string-keyed cache filled by a getter on first request. T is a nullable handle (a pointer,
// shared pointer or checked reference); a null result of the getter is cached like any other.
template <class T>
class ObjectCache {
public:
    void Add(const std::string& key, T value) { _cache[key] = std::move(value); }

    T Get(const std::string& key, const std::function<T()>& getter = {}) {
        if (auto it = _cache.find(key); it != _cache.end()) return it->second;
        if (!getter) return T{};
        T value = getter();
        _cache.emplace(key, value);
        return value;
    }

    void Clear() { _cache.clear(); }

private:
    std::unordered_map<std::string, T> _cache;
};

}  // namespace mx
