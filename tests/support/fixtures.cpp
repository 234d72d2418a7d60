#include "support/fixtures.h"

std::filesystem::path fixturePath(std::string_view name) {
    // The build names the folder, since the tests may run from any folder.
    return std::filesystem::path(BRENDAVOR_FIXTURES) / name;
}
