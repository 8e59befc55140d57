#include "engine/bundles/ByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

std::string IdentityOf(const struct stat& st) {
    return std::to_string(static_cast<unsigned long long>(st.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(st.st_ino));
}

class FileByteSource final : public ByteSource {
public:
    FileByteSource(int fd, std::uint64_t size, std::string path, std::string identity)
        : fd_(fd), size_(size), path_(std::move(path)), identity_(std::move(identity)) {}
    ~FileByteSource() override { ::close(fd_); }

    std::uint64_t size() const override { return size_; }
    const std::string& description() const override { return path_; }
    const std::string& identity() const override { return identity_; }

    bool ReadAt(std::uint64_t offset, void* out, std::size_t count) const override {
        if (offset > size_ || count > size_ - offset) return false;
        auto* dst = static_cast<unsigned char*>(out);
        while (count > 0) {
            const ssize_t got = ::pread(fd_, dst, count, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;  // error, or the file shrank under us
            dst += got;
            offset += static_cast<std::uint64_t>(got);
            count -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int fd_;
    std::uint64_t size_;
    std::string path_;
    std::string identity_;
};

// Bytes held in memory: a vector handed over, or a file's bytes read into a buffer of their own
// (never cleared first: the read fills it all).
class MemoryByteSource final : public ByteSource {
public:
    MemoryByteSource(std::vector<unsigned char> bytes, std::string description)
        : vector_(std::move(bytes)),
          data_(vector_.data()),
          size_(vector_.size()),
          description_(std::move(description)) {}
    MemoryByteSource(std::unique_ptr<unsigned char[]> buffer, std::size_t size, std::string description,
                     std::string identity)
        : buffer_(std::move(buffer)),
          data_(buffer_.get()),
          size_(size),
          description_(std::move(description)),
          identity_(std::move(identity)) {}

    std::uint64_t size() const override { return size_; }
    const std::string& description() const override { return description_; }
    const std::string& identity() const override { return identity_; }

    bool ReadAt(std::uint64_t offset, void* out, std::size_t count) const override {
        if (offset > size_ || count > size_ - offset) return false;
        if (count > 0) std::memcpy(out, data_ + offset, count);
        return true;
    }

    std::span<const unsigned char> View(std::uint64_t offset, std::size_t count) const override {
        if (offset > size_ || count > size_ - offset) return {};
        return {data_ + offset, count};
    }

private:
    std::vector<unsigned char> vector_;
    std::unique_ptr<unsigned char[]> buffer_;
    const unsigned char* data_;
    std::size_t size_;
    std::string description_;
    std::string identity_;
};

// Files up to this size are read whole at open with one read: a system call per payload cost more
// than reading the rest of the file. The bundler stores bundles of under 4 MiB of payloads as they
// are (a level bundle is a few hundred KB), and reading even the largest of them from the page cache
// stays well under a millisecond; the margin covers their index.
constexpr std::uint64_t kReadWholeUpTo = 5u << 20;

bool ReadAll(int fd, unsigned char* bytes, std::size_t size) {
    std::size_t at = 0;
    while (at < size) {
        const ssize_t got = ::pread(fd, bytes + at, size - at, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

const std::string& ByteSource::identity() const {
    static const std::string none;
    return none;
}

std::shared_ptr<ByteSource> ByteSource::OpenFile(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot open '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = "'" + path + "' is not a regular file";
        ::close(fd);
        return nullptr;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size <= kReadWholeUpTo) {
        std::unique_ptr<unsigned char[]> bytes(new unsigned char[static_cast<std::size_t>(size)]);
        // A short read (the file shrank meanwhile) falls back to reading it piece by piece, which
        // reports the missing range where it is needed.
        if (ReadAll(fd, bytes.get(), static_cast<std::size_t>(size))) {
            ::close(fd);
            return std::make_shared<MemoryByteSource>(std::move(bytes), static_cast<std::size_t>(size), path,
                                                      IdentityOf(st));
        }
    }
    return std::make_shared<FileByteSource>(fd, size, path, IdentityOf(st));
}

std::shared_ptr<ByteSource> ByteSource::FromMemory(std::vector<unsigned char> bytes, std::string description) {
    return std::make_shared<MemoryByteSource>(std::move(bytes), std::move(description));
}

}  // namespace engine
