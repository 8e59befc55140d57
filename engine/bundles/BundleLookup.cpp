/*
 * Builds and searches flat tables in place of node-based maps. AddId takes the ids in index order,
 * Finish then groups sub-assets under their parents, and IndexNames adds the name table, without
 * which a name search finds nothing. Ids and names share one scheme: linear probing from a hash,
 * in tables kept at most half full. Names are folded eight bytes at a time, and stored keys and
 * searched texts go through the same folding, so no folded copy of a searched text is needed.
 */
#include "engine/bundles/BundleLookup.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// At least twice the keys, so an empty slot is left to end every probe, and a power of two, so a
// mask can stand for the modulo: 8 keys give 16 slots, 9 give 32.
std::size_t TableSize(std::size_t keys) {
    std::size_t n = 16;
    while (n < 2 * keys) n <<= 1;
    return n;
}

// The upper half of the product is kept because callers mask off low bits, and the lowest bits of
// the whole product depend on the lowest bits of the id alone.
std::size_t IdHash(std::uint32_t id) {
    return static_cast<std::size_t>((std::uint64_t{id} * 0x9E3779B97F4A7C15ull) >> 32);
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;

// Eight bytes at once, 'A'..'Z' to lower case and the rest as they are (what Fold does): a letter's
// low seven bits reach 0x80 when 0x3F is added and stay below it with 0x25, and a byte from 0x80 on
// is left alone.
std::uint64_t FoldWord(std::uint64_t w) {
    // With the top bits cleared no sum carries into the next byte: 0x7F + 0x3F is 0xBE.
    const std::uint64_t low = w & (0x7F * kOnes);
    const std::uint64_t upper = (low + (0x80 - 'A') * kOnes) & ~(low + (0x80 - 'Z' - 1) * kOnes) & ~w & (0x80 * kOnes);
    // The mark 0x80 moved down two places is 0x20, the bit between the cases: 'M' (0x4D) sums to
    // 0x8C and 0x72, is marked, and becomes 0x6D, 'm'.
    return w | upper >> 2;
}

// `name` folded into `out` (as many bytes), eight at a time.
void FoldInto(std::string_view name, char* out) {
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, name.data() + i, 8);
        w = FoldWord(w);
        std::memcpy(out + i, &w, 8);
    }
    for (; i < name.size(); ++i)
        out[i] = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] | 0x20) : name[i];
}

// The eight bytes of `s` from `i`, the last ones padded with zeros (byte by byte: a copy of a
// length not known here is a call).
std::uint64_t Word(std::string_view s, std::size_t i) {
    std::uint64_t w = 0;
    if (s.size() - i >= 8) {
        std::memcpy(&w, s.data() + i, 8);
    } else {
        // From the last byte down, so the first ends up lowest, where the eight-byte load puts it
        // too: "abc" gives 0x636261.
        for (std::size_t k = s.size(); k-- > i;) w = w << 8 | static_cast<unsigned char>(s[k]);
    }
    return w;
}

}  // namespace

// Appends to `out` and keeps what it held; `name` must not view `out` itself, as the resize may
// move its buffer.
void BundleLookup::Fold(std::string_view name, std::string& out) {
    const std::size_t at = out.size();
    out.resize(at + name.size());
    FoldInto(name, out.data() + at);
}

void BundleLookup::Reserve(std::size_t count) {
    // Only noted here: the id table is allocated when an id first breaks the run.
    reserve_ = count;
}

bool BundleLookup::AddId(std::uint32_t id, std::size_t index) {
    if (dense_) {
        if (index == 0) firstId_ = id;
        // Summed in 64 bits, so a run that reaches 0xFFFFFFFF does not go on at 0. A repeated id
        // never fits the run, so duplicates always reach the check in InsertId.
        if (std::uint64_t{firstId_} + index == id) {
            ++idCount_;
            return true;
        }
        // An id out of the run: every one so far goes into the table.
        dense_ = false;
        // Sized once and never grown, so Reserve has to be given the full count beforehand. After
        // ids 5 and 6, a 9 at index 2 sends all three into the table.
        idSlots_.assign(TableSize(std::max(reserve_, index + 1)), 0);
        idKeys_.assign(idSlots_.size(), 0);
        for (std::size_t i = 0; i < index; ++i) InsertId(static_cast<std::uint32_t>(firstId_ + i), i);
    }
    return InsertId(id, index);
}

bool BundleLookup::InsertId(std::uint32_t id, std::size_t index) {
    const std::size_t mask = idSlots_.size() - 1;
    for (std::size_t s = IdHash(id) & mask;; s = (s + 1) & mask) {
        // Emptiness is read from idSlots_ and not from the key, so 0 is a usable id.
        if (idSlots_[s] == 0) {
            idSlots_[s] = static_cast<std::uint32_t>(index + 1);
            idKeys_[s] = id;
            return true;
        }
        if (idKeys_[s] == id) return false;
    }
}

std::size_t BundleLookup::FindId(std::uint32_t id) const {
    // An id below the first wraps to a huge distance and fails the test, as every id does while
    // idCount_ is 0.
    if (dense_) return std::uint64_t{id} - firstId_ < idCount_ ? static_cast<std::size_t>(id - firstId_) : kNone;
    const std::size_t mask = idSlots_.size() - 1;
    for (std::size_t s = IdHash(id) & mask; idSlots_[s] != 0; s = (s + 1) & mask)
        if (idKeys_[s] == id) return idSlots_[s] - 1;
    return kNone;
}

std::string_view BundleLookup::Key(std::uint32_t slot) const {
    // Slot 6 less one is 5: entry 2 with the short-name bit set. Both kinds of key end where the
    // next entry's name starts, since the final path part is a suffix of the full name.
    const std::size_t index = (slot - 1) >> 1;
    const std::size_t begin = ((slot - 1) & 1) ? shortStart_[index] : foldedStart_[index];
    return std::string_view(folded_).substr(begin, foldedStart_[index + 1] - begin);
}

void BundleLookup::Finish(const std::vector<BundleIndexEntry>& entries, const std::vector<std::size_t>& parentIndex) {
    const std::size_t n = entries.size();
    childStart_.assign(n + 1, 0);
    // A counting sort by parent. Counts go one place up so that the running sum turns them into
    // starts: with entries 1 and 2 under entry 0, childStart_ goes from 0,2,0,0 to 0,2,2,2.
    for (std::size_t p : parentIndex)
        if (p != kNone) ++childStart_[p + 1];
    for (std::size_t i = 0; i < n; ++i) childStart_[i + 1] += childStart_[i];
    children_.resize(childStart_[n]);
    // Write positions are a copy, as childStart_ must keep the starts. Filling in entry order
    // leaves each list ascending.
    std::vector<std::uint32_t> fill(childStart_.begin(), childStart_.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        if (parentIndex[i] != kNone) children_[fill[parentIndex[i]]++] = static_cast<std::uint32_t>(i);
}

void BundleLookup::IndexNames(const std::vector<BundleIndexEntry>& entries) {
    const std::size_t n = entries.size();
    std::size_t bytes = 0;
    for (const BundleIndexEntry& e : entries) bytes += e.name.size();
    folded_.resize(bytes);
    foldedStart_.resize(n + 1);
    shortStart_.resize(n);
    std::size_t keys = 0, at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        foldedStart_[i] = static_cast<std::uint32_t>(at);
        FoldInto(entries[i].name, folded_.data() + at);
        at += entries[i].name.size();
        shortStart_[i] = foldedStart_[i] + entries[i].shortNameAt;
        // A name without a folder gets one key; a second, equal one would make VisitName report
        // the entry twice.
        keys += shortStart_[i] != foldedStart_[i] ? 2 : 1;
    }
    foldedStart_[n] = static_cast<std::uint32_t>(at);

    nameSlots_.assign(TableSize(keys), 0);
    nameHashes_.assign(nameSlots_.size(), 0);
    const std::size_t mask = nameSlots_.size() - 1;
    // Equal keys are not merged: assets that share a name each take a slot, and a search meets
    // them all by walking on to the first empty one.
    auto insert = [&](std::uint32_t slot) {
        const std::uint64_t h = FoldedHash(Key(slot));
        std::size_t s = static_cast<std::size_t>(h) & mask;
        while (nameSlots_[s] != 0) s = (s + 1) & mask;
        nameSlots_[s] = slot;
        nameHashes_[s] = h;
    };
    for (std::size_t i = 0; i < n; ++i) {
        insert(static_cast<std::uint32_t>((i << 1) + 1));
        if (shortStart_[i] != foldedStart_[i]) insert(static_cast<std::uint32_t>((i << 1 | 1) + 1));
    }
}

std::uint64_t BundleLookup::FoldedHash(std::string_view name) {
    // The length is in the seed because Word pads with zeros, which would otherwise hash a name
    // and the same name plus a zero byte alike.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
    for (std::size_t i = 0; i < name.size(); i += 8) {
        h = (h ^ FoldWord(Word(name, i))) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
    }
    // The table takes the low bits: every byte reaches them.
    h *= 0x94D049BB133111EBull;
    return h ^ h >> 32;
}

bool BundleLookup::FoldedEqual(std::string_view name, std::string_view folded) {
    // Equal lengths mean both sides pad their last word alike and `folded` is not read past its
    // end.
    if (name.size() != folded.size()) return false;
    for (std::size_t i = 0; i < name.size(); i += 8)
        if (FoldWord(Word(name, i)) != Word(folded, i)) return false;
    return true;
}

std::vector<std::size_t> BundleLookup::FindName(std::string_view name) const {
    std::vector<std::size_t> hits;
    VisitName(name, [&](std::size_t i) { hits.push_back(i); });
    // Hits arrive in probe order, and unique drops only neighbours, so the sort has to come first.
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}

std::vector<std::size_t> BundleLookup::Children(std::size_t index) const {
    if (index + 1 >= childStart_.size()) return {};
    return std::vector<std::size_t>(children_.begin() + childStart_[index], children_.begin() + childStart_[index + 1]);
}

}  // namespace engine
