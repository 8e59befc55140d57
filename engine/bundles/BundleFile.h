#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/BundleIndexEntry.h"
#include "engine/bundles/BundleLookup.h"
#include "engine/bundles/ByteSource.h"

namespace engine {

// A validated bundle container: header and index are read and checked when it opens,
// payloads are read (and their checksums checked) on demand. Opening fails, with a
// reason, on anything that does not add up (bad magic, newer format, truncation, index
// or payload ranges outside the file, duplicate ids, bad parents), so a BundleFile that
// exists has an index whose every range lies inside the file.
class BundleFile {
public:
    // With verifyPayloads, every payload's checksum is checked as well (one sequential
    // pass over the file), so a corrupt asset anywhere keeps the whole bundle closed.
    static std::shared_ptr<BundleFile> Open(std::shared_ptr<ByteSource> source, std::string* error,
                                            bool verifyPayloads = true);
    static std::shared_ptr<BundleFile> OpenPath(const std::string& path, std::string* error,
                                                bool verifyPayloads = true);

    const std::vector<BundleIndexEntry>& entries() const { return entries_; }
    const std::string& description() const { return source_->description(); }
    std::uint32_t formatVersion() const { return formatVersion_; }
    std::uint64_t fileSize() const { return source_->size(); }
    // Device and inode of the file it was opened from; empty for a bundle in memory.
    const std::string& fileIdentity() const { return source_->identity(); }

    // Entry by id; nullptr when absent.
    const BundleIndexEntry* FindById(std::uint32_t id) const;
    // Where an entry of this file's index stands in entries(); BundleLookup::kNone for any other
    // entry (a copy of one included).
    std::size_t PositionOf(const BundleIndexEntry& entry) const {
        const bool ours = !entries_.empty() && &entry >= entries_.data() && &entry < entries_.data() + entries_.size();
        return ours ? static_cast<std::size_t>(&entry - entries_.data()) : BundleLookup::kNone;
    }
    // Entries whose full name or final path part (without folders) equals `name`
    // regardless of letter case, in index order.
    std::vector<const BundleIndexEntry*> FindByName(std::string_view name) const;
    // `visit(entry)` for each entry FindByName would give, in no particular order, gathering none.
    template <class Visit>
    void VisitByName(std::string_view name, Visit&& visit) const {
        Names().VisitName(name, [&](std::size_t i) { visit(entries_[i]); });
    }
    // The sub-assets of an entry, in index order.
    std::vector<const BundleIndexEntry*> Children(std::uint32_t id) const;

    // Reads the stored bytes of an entry into `out` and checks its checksum.
    bool ReadStored(const BundleIndexEntry& entry, std::vector<unsigned char>& out, std::string* error) const;

    // The stored bytes of an entry, its checksum checked: a view of the source's own memory when it
    // holds the file, else read into `scratch`. Valid while this file and `scratch` are.
    bool StoredBytes(const BundleIndexEntry& entry, std::vector<unsigned char>& scratch,
                     std::span<const unsigned char>& out, std::string* error) const;

    // Keeps the bytes StoredBytes views alive, for objects that go on reading them in place.
    std::shared_ptr<const void> bytesOwner() const { return source_; }

    // Checks every payload's checksum; false with the first bad asset named.
    bool VerifyPayloads(std::string* error) const;

    // Case-folded lookup key: ASCII lower case (asset names are ASCII in practice; other
    // bytes are kept as they are).
    static std::string FoldName(std::string_view name);

private:
    BundleFile() = default;
    void CheckPayloadsInMemory();
    // The lookups with their name table, made on the first call.
    const BundleLookup& Names() const {
        // Made under a lock and then read without one (glibc's call_once makes a system call to
        // wake waiters every time it runs).
        if (!namesMade_.load(std::memory_order_acquire)) {
            const std::lock_guard lock(namesMutex_);
            if (!namesMade_.load(std::memory_order_relaxed)) {
                lookup_.IndexNames(entries_);
                namesMade_.store(true, std::memory_order_release);
            }
        }
        return lookup_;
    }

    // Files of up to this size held in memory have their payloads checked at open.
    static constexpr std::uint64_t kCheckInMemoryUpTo = 5u << 20;
    enum class PayloadCheck : std::uint8_t { Unknown, Good, Bad };

    std::shared_ptr<ByteSource> source_;
    std::vector<unsigned char> index_;  // the index when the source does not hold it in memory
    std::vector<PayloadCheck> checks_;  // per entry, when checked at open
    std::uint32_t formatVersion_ = 0;
    std::vector<BundleIndexEntry> entries_;
    // The name table is made on the first look-up by name: a bundle read whole never needs it.
    mutable std::atomic<bool> namesMade_{false};
    mutable std::mutex namesMutex_;
    mutable BundleLookup lookup_;
};

}  // namespace engine
