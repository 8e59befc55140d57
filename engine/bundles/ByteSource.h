#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Random-access bytes a bundle is read from: a file (the normal case) or memory (tests,
// data already downloaded into memory). ReadAt is safe to call from several threads.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly `count` bytes at `offset`; false when that range is not all there.
    virtual bool ReadAt(std::uint64_t offset, void* out, std::size_t count) const = 0;
    virtual const std::string& description() const = 0;
    // The bytes at [offset, offset + count) without a copy, where the source holds them in memory (a
    // small file read whole, a bundle given as bytes); empty when it does not or they are not all there.
    virtual std::span<const unsigned char> View(std::uint64_t, std::size_t) const { return {}; }
    // The opened file's device and inode ("dev:ino"): the same file under any path. Empty for memory.
    virtual const std::string& identity() const;

    // nullptr (and *error set) when the file cannot be opened.
    static std::shared_ptr<ByteSource> OpenFile(const std::string& path, std::string* error);
    static std::shared_ptr<ByteSource> FromMemory(std::vector<unsigned char> bytes,
                                                  std::string description = "<memory>");
};

}  // namespace engine
