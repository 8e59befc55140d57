/*
 * Handles whole files and folders with POSIX calls and std::filesystem. A write runs through a
 * fixed chain: make the folder, fill a temporary file beside the target, sync it, rename it over
 * the target, sync the folder. The text functions wrap the byte ones and change neither encoding
 * nor line ends.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine::storage {
namespace fs = std::filesystem;
namespace {

void LogFailure(std::string_view what, const fs::path& path, const std::string& reason) {
    Debug::LogError(std::string(what) + " \"" + path.string() + "\" failed: " + reason);
}

// Call it before anything else can change errno.
std::string Errno() {
    return std::strerror(errno);
}

// write may take only part of the data, so the loop moves on by n: 10 bytes with 4 taken leaves 6.
// On false, errno still holds the reason.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is recorded in the folder, which needs its own sync to outlast a power cut. Failure
// is ignored, as the new file is already in place.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::atomic<unsigned> g_tempCounter{0};

}  // namespace

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        LogFailure("Reading", path, fs::exists(path, ec) ? "not a regular file" : "no such file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogFailure("Reading", path, Errno());
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, not nullopt.
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        LogFailure("Reading", path, "read error");
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> data, unsigned mode) {
    fs::path folder = path.parent_path();
    if (!folder.empty() && !CreateDirectory(folder)) return false;
    // The process id separates processes and the counter separates calls within one:
    // save.json.tmp.4711.0, then save.json.tmp.4711.1.
    std::string tempName = path.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                           std::to_string(g_tempCounter.fetch_add(1));
    fs::path temp = folder / tempName;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        LogFailure("Writing", path, Errno());
        return false;
    }
    // The umask cuts the mode given to open (0666 under 022 gives 0644), so fchmod sets the exact
    // bits. The fsync must come before the rename, or a crash could leave the target name on
    // incomplete data.
    bool ok =
        ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && WriteFully(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    // Taken before close and unlink, which may overwrite errno.
    std::string reason = ok ? std::string() : Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = Errno();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = Errno();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogFailure("Writing", path, reason);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool Files::WriteAllText(const fs::path& path, std::string_view text, unsigned mode) {
    return WriteAllBytes(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), mode);
}

bool Files::FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path)) return true;
    LogFailure("Creating folder", path, ec ? ec.message() : "a file is in the way");
    return false;
}

std::vector<fs::path> Files::ListFiles(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) out.push_back(it->path());
    }
    if (ec) LogFailure("Listing", folder, ec.message());
    // Directory order is unspecified. After a listing error the paths found so far are still
    // returned.
    std::sort(out.begin(), out.end());
    return out;
}

bool Files::DeleteFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) {
        LogFailure("Deleting", path, ec.message());
        return false;
    }
    return true;
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // A rename cannot cross file systems; that case fails here, with no fallback to copying.
    fs::rename(from, to, ec);
    if (ec) {
        LogFailure("Moving", from, ec.message());
        return false;
    }
    return true;
}

}  // namespace engine::storage
