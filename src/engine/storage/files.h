#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's private folder for saves; setting it completes a transaction that a crash cut short.
/// `dataFile` takes a name with or without a leading slash.
void setDataFolder(std::filesystem::path folder);
std::filesystem::path dataFile(std::string_view name);

/// What ships with the game: "data/...", "fonts/...", "flags/...".
void setAssetFolder(std::filesystem::path folder);
std::filesystem::path assetFile(std::string_view name);

/// The whole file; nothing if it is missing, unreadable (which is logged) or far larger than any of ours.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file so that a crash at any moment leaves the old contents or the new. A failure keeps the old file,
/// is logged, and gives false.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// While one of these lives, writes to the data folder (the preferences among them) are held back, though `readFile`
/// sees them. When the outermost one ends they reach storage together: after a crash there are all of them or none.
class [[nodiscard]] SaveTransaction {
public:
    SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    ~SaveTransaction();
};

/// Renames a file that cannot be understood to `<name>.damaged`, so that it reads as missing from now on.
void setAsideDamaged(const std::filesystem::path& path);

}  // namespace engine
