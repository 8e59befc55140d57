#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bundles/BundleIndexEntry.h"

namespace engine {

// The lookups of one bundle's index: by id, by name without regard to letter case (full name or
// final path part) and the sub-assets of an asset. Built in a few allocations whatever the asset
// count: a bundle of a thousand sprites spent more time building node-based maps than reading
// its index.
class BundleLookup {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Adds one entry's id; false when the id is already taken. Call for every entry in index
    // order, then Finish.
    void Reserve(std::size_t count);
    bool AddId(std::uint32_t id, std::size_t index);
    // Sub-asset lists; `parentIndex` gives each entry's parent index or kNone.
    void Finish(const std::vector<BundleIndexEntry>& entries, const std::vector<std::size_t>& parentIndex);
    // The name table, which FindName needs: built apart, as loading by position never asks for it.
    void IndexNames(const std::vector<BundleIndexEntry>& entries);

    std::size_t FindId(std::uint32_t id) const;
    // Indices of the entries answering to `name`, ascending, each once (none before IndexNames).
    std::vector<std::size_t> FindName(std::string_view name) const;
    // The same, in no particular order and without gathering them: `visit(index)` for each.
    template <class Visit>
    void VisitName(std::string_view name, Visit&& visit) const {
        // No asset's name is longer than an index allows, so a longer text names none.
        if (nameSlots_.empty() || name.size() > bundle_format::kMaxNameLength) return;
        const std::uint64_t h = FoldedHash(name);
        const std::size_t mask = nameSlots_.size() - 1;
        for (std::size_t s = static_cast<std::size_t>(h) & mask; nameSlots_[s] != 0; s = (s + 1) & mask)
            if (nameHashes_[s] == h && FoldedEqual(name, Key(nameSlots_[s])))
                visit(static_cast<std::size_t>((nameSlots_[s] - 1) >> 1));
    }
    // Indices of the sub-assets of the entry at `index`, ascending.
    std::vector<std::size_t> Children(std::size_t index) const;

    // ASCII lower case (other bytes are kept as they are).
    static void Fold(std::string_view name, std::string& out);

private:
    bool InsertId(std::uint32_t id, std::size_t index);
    std::string_view Key(std::uint32_t slot) const;
    // The hash of `name` folded, and whether `name` folded is `folded`, both without a folded copy:
    // a template looks up every text of its fields when it loads, and most name nothing.
    static std::uint64_t FoldedHash(std::string_view name);
    static bool FoldedEqual(std::string_view name, std::string_view folded);

    // Ids that run on by one from the first entry's (as the bundler writes them) need no table: an
    // id's entry is its distance from the first.
    bool dense_ = true;
    std::uint32_t firstId_ = 0;
    std::size_t idCount_ = 0;
    std::size_t reserve_ = 0;
    // Open addressing, power-of-two sized, 0 for empty: id slots hold index + 1; name slots hold
    // (index << 1 | short-name bit) + 1 beside the key's hash.
    std::vector<std::uint32_t> idSlots_;
    std::vector<std::uint32_t> idKeys_;
    std::vector<std::uint32_t> nameSlots_;
    std::vector<std::uint64_t> nameHashes_;
    std::string folded_;                      // every folded full name, one after another
    std::vector<std::uint32_t> foldedStart_;  // per entry, and one past the last
    std::vector<std::uint32_t> shortStart_;   // per entry: where its final path part starts
    std::vector<std::uint32_t> childStart_;   // per entry, and one past the last, into children_
    std::vector<std::uint32_t> children_;
};

}  // namespace engine
