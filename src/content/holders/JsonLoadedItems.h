#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/content/holders/LoadedItem.h"

namespace mx {

// The comparer shared by the entry lists (the version list, the bundle catalogue): which entries of a
// server list are newer than the local ones, which are new, and the marks of the local list. It works
// on the local list its owner hands it at each call, so copying an owner never leaves a comparer
// pointing at another list; it keeps only the cursor of GetNextUpdatableName. Not serialized.
template <class T>
requires std::derived_from<T, LoadedItem>
class JsonLoadedItems {
public:
    // Ids of the server entries that have a local entry with the same Id (one per matching pair)
    // whose Version is lower than the server's, or which is still marked.
    static std::vector<std::int32_t> GetNotUpdatedIds(const std::vector<T>& local, const std::vector<T>& server) {
        std::vector<std::int32_t> ids;
        for (const T& s : server) {
            for (const T& l : local) {
                if (l.Id == s.Id && (l.Version < s.Version || l.IsNotUpdated)) ids.push_back(s.Id);
            }
        }
        return ids;
    }

    // Ids of the server entries, without repeats, that no local entry has.
    static std::vector<std::int32_t> GetNewestIds(const std::vector<T>& local, const std::vector<T>& server) {
        std::vector<std::int32_t> ids;
        for (const T& s : server) {
            const bool known = std::any_of(local.begin(), local.end(), [&](const T& l) { return l.Id == s.Id; });
            if (!known && std::find(ids.begin(), ids.end(), s.Id) == ids.end()) ids.push_back(s.Id);
        }
        return ids;
    }

    static std::vector<std::string> GetNotUpdatedNames(const std::vector<T>& local) { return Names(local, true); }
    static std::vector<std::string> GetUpdatedNames(const std::vector<T>& local) { return Names(local, false); }

    static void SetNotUpdated(std::vector<T>& local, const std::vector<std::int32_t>& ids) {
        for (T& l : local) {
            if (std::find(ids.begin(), ids.end(), l.Id) != ids.end()) l.IsNotUpdated = true;
        }
    }

    static void SetAllUpdated(std::vector<T>& local) {
        for (T& l : local) l.IsNotUpdated = false;
    }

    static std::vector<T> GetItemsClone(const std::vector<T>& local) { return local; }

    // Cycles over the marked entries: the cursor moves one on (wrapping) and the first marked entry at
    // or after it, wrapping around, is the answer and the cursor's new place. Nothing (cursor back to
    // -1) when the list is empty or nothing is marked.
    std::optional<std::string> GetNextUpdatableName(const std::vector<T>& local) {
        const int count = static_cast<int>(local.size());
        if (count == 0) {
            _currentUpdatable = -1;
            return std::nullopt;
        }
        _currentUpdatable = (_currentUpdatable + 1) % count;
        for (int step = 0; step < count; ++step) {
            const int index = (_currentUpdatable + step) % count;
            if (local[static_cast<std::size_t>(index)].IsNotUpdated) {
                _currentUpdatable = index;
                return local[static_cast<std::size_t>(index)].Name;
            }
        }
        _currentUpdatable = -1;
        return std::nullopt;
    }

    int CurrentUpdatable() const { return _currentUpdatable; }

private:
    static std::vector<std::string> Names(const std::vector<T>& local, bool marked) {
        std::vector<std::string> names;
        for (const T& l : local) {
            if (l.IsNotUpdated == marked) names.push_back(l.Name);
        }
        return names;
    }

    int _currentUpdatable = -1;
};

}  // namespace mx
