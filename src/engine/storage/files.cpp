#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFileBytes = 16 << 20;

fs::path dataFolder;
fs::path assetFolder;

/// Opens the file or folder, lets `use` work on it, then syncs and closes it. True when every step succeeded.
bool withSynced(const fs::path& path, int flags, auto&& use) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const bool done = use(descriptor) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && done;
}

bool writeAll(int descriptor, std::string_view rest) {
    while (!rest.empty()) {
        const ssize_t written = ::write(descriptor, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) rest.remove_prefix(written);
    }
    return true;
}

}  // namespace

void setDataFolder(fs::path folder) {
    dataFolder = std::move(folder);
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error) log("cannot make the data folder {}: {}", dataFolder.string(), error.message());
}

fs::path dataFile(std::string_view name) {
    return dataFolder / fs::path(name).relative_path();
}

void setAssetFolder(fs::path folder) {
    assetFolder = std::move(folder);
}

fs::path assetFile(std::string_view name) {
    return assetFolder / name;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return {};
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size <= kLargestFileBytes) {
        std::string contents(size, '\0');
        if (std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents))) return contents;
    }
    log("cannot read {}", path.string());
    return {};
}

bool writeFileAtomically(const fs::path& path, std::string_view contents) {
    const fs::path temporary = path.string() + ".new";
    const bool written =
        withSynced(temporary, O_WRONLY | O_CREAT | O_TRUNC, [&](int file) { return writeAll(file, contents); }) &&
        ::rename(temporary.c_str(), path.c_str()) == 0 &&
        withSynced(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY, [](int) { return true; });
    if (written) return true;
    log("cannot write {}: {}", path.string(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

void setAsideDamaged(const fs::path& path) {
    std::error_code error;
    fs::rename(path, path.string() + ".damaged", error);
    log("{} is damaged and {}", path.string(), error ? "cannot be set aside" : "was set aside");
}

}  // namespace engine
