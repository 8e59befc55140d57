#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mx {

// One downloadable content item as a list entry: a data file of the version list, a bundle of the
// bundle catalogue, a sponsor banner. Lists are compared entry by entry through Id; a higher Version
// is newer. IsNotUpdated is the mark "the app does not hold the current version yet".
class LoadedItem {
public:
    LoadedItem() = default;
    LoadedItem(const LoadedItem&) = default;
    LoadedItem(LoadedItem&&) = default;
    LoadedItem& operator=(const LoadedItem&) = default;
    LoadedItem& operator=(LoadedItem&&) = default;
    virtual ~LoadedItem() = default;

    std::int32_t Id = 0;
    std::string Name;
    std::string LoadGroup;
    std::int32_t Version = 0;
    // A new entry is not current until its file has arrived.
    bool IsNotUpdated = true;

    virtual std::unique_ptr<LoadedItem> Clone() const = 0;
};

}  // namespace mx
