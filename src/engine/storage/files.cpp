/*
 * Reads and replaces whole files, with those of the data folder passing through `pending`. A write
 * there is first put in that map, and `commitPending` carries the map to storage as soon as no
 * transaction is open. When several files go together a journal is written before them, and
 * `setDataFolder` replays one that was left behind.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/launch.h"
#include "engine/log.h"
#include "engine/storage/journal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFileBytes = 16 << 20;
constexpr std::string_view kJournalName = "save.journal";

fs::path dataFolder;
fs::path assetFolder;
// Accepted but not yet on storage, by plain file name. `readFile` looks here first.
FileContents pending;
// True while a journal may lie in the data folder. Its contents would be replayed at the next
// start, so later saves must replace or remove it.
bool journalExists = false;
int openTransactions = 0;
const LaunchStep forgetFolders{StartingValues(dataFolder, assetFolder, pending, journalExists, openTransactions)};

/// Opens the file or folder, lets `use` work on it, then syncs and closes it. True when every step succeeded.
bool withSynced(const fs::path& path, int flags, auto&& use) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const bool done = use(descriptor) && ::fsync(descriptor) == 0;
    // Closes even after a failed step, and counts a failed close as a failure.
    return ::close(descriptor) == 0 && done;
}

// A rename or removal is sure to outlast a crash only when the folder itself is synced.
bool syncFolderOf(const fs::path& file) {
    return withSynced(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY,
                      [](int) { return true; });
}

// A write may take only part of the bytes, or be interrupted before taking any; both just go round
// again.
bool writeAll(int descriptor, std::string_view rest) {
    while (!rest.empty()) {
        const ssize_t written = ::write(descriptor, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) rest.remove_prefix(written);
    }
    return true;
}

bool replaceFile(const fs::path& path, std::string_view contents) {
    const fs::path temporary = path.string() + ".new";
    // The order matters: were the rename to come before the contents are synced, a crash could
    // leave the real name on an incomplete file.
    const bool written =
        withSynced(temporary, O_WRONLY | O_CREAT | O_TRUNC, [&](int file) { return writeAll(file, contents); }) &&
        ::rename(temporary.c_str(), path.c_str()) == 0 && syncFolderOf(path);
    if (written) return true;
    log("cannot write {}: {}", path.string(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

bool isDataFile(const fs::path& path) {
    // Holds only for files directly in the folder, not in a subfolder, which is why `pending` can
    // go by the file name alone.
    return path == dataFile(path.filename().string());
}

/// Several files are first written as one journal, from which `finishInterruptedSave` can redo the rest.
/// What cannot be written stays pending, and is tried again with the next save.
bool commitPending() {
    const fs::path journal = dataFile(kJournalName);
    // A single file needs no journal, since its rename is all or nothing. But an older journal
    // must be overwritten even then, or its replay would bring back old contents.
    if (pending.size() > 1 || journalExists) {
        if (!replaceFile(journal, encodeJournal(pending))) return false;
        journalExists = true;
    }
    std::erase_if(pending, [](const auto& file) { return replaceFile(dataFile(file.first), file.second); });
    if (!pending.empty()) return false;
    // Removed only when every file is in place; if that fails the flag stays set and the next
    // commit deals with it.
    if (journalExists) journalExists = ::unlink(journal.c_str()) != 0 || !syncFolderOf(journal);
    return true;
}

void finishInterruptedSave() {
    const auto bytes = readFile(dataFile(kJournalName));
    if (!bytes) return;
    auto files = decodeJournal(*bytes);
    if (!files) return setAsideDamaged(dataFile(kJournalName));
    pending = std::move(*files);
    // Makes the commit remove the journal at its end, even if it held one file or none.
    journalExists = true;
    commitPending();
}

}  // namespace

void setDataFolder(fs::path folder) {
    dataFolder = std::move(folder);
    // Whatever still waited for the former folder is dropped, not written to the new one.
    pending.clear();
    journalExists = false;
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error) log("cannot make the data folder {}: {}", dataFolder.string(), error.message());
    finishInterruptedSave();
}

fs::path dataFile(std::string_view name) {
    // Joining an absolute path would discard the folder, so "/a.json" is first cut to "a.json".
    return dataFolder / fs::path(name).relative_path();
}

void setAssetFolder(fs::path folder) {
    assetFolder = std::move(folder);
}

fs::path assetFile(std::string_view name) {
    return assetFolder / name;
}

std::optional<std::string> readFile(const fs::path& path) {
    if (isDataFile(path) && pending.contains(path.filename())) return pending.at(path.filename());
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
    if (!isDataFile(path)) return replaceFile(path, contents);
    pending[path.filename()] = contents;
    // Inside a transaction true means only that the contents are held; a later failure shows in
    // the log alone.
    return openTransactions > 0 || commitPending();
}

SaveTransaction::SaveTransaction() {
    ++openTransactions;
}

SaveTransaction::~SaveTransaction() {
    if (--openTransactions == 0 && !pending.empty()) commitPending();
}

void setAsideDamaged(const fs::path& path) {
    std::error_code error;
    fs::rename(path, path.string() + ".damaged", error);
    log("{} is damaged and {}", path.string(), error ? "cannot be set aside" : "was set aside");
}

}  // namespace engine
