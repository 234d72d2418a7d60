/*
 * Gives a test a folder of its own under the system's temporary folder and deletes it with all its
 * contents at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// An empty folder that goes with the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brendavor-test-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern must be a writable string.
        path_ = ::mkdtemp(pattern.data());
    }
    // A copy would delete the same folder a second time, while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
