#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/fixtures.h"
#include "support/scratch_folder.h"

/// A test of what is stored, with an empty data folder and no running game.
class DataFolder : public testing::Test {
protected:
    DataFolder() { reopen(); }

    /// Forgets all that was not saved, as a new launch would.
    void reopen() {
        engine::setDataFolder(folder.path());
        engine::prefs::load();
    }
    void overwrite(std::string_view name, std::string_view bytes) { std::ofstream(engine::dataFile(name)) << bytes; }
    bool exists(std::string_view name) { return std::filesystem::exists(engine::dataFile(name)); }

    static std::string fixture(std::string_view name) { return engine::readFile(fixturePath(name)).value(); }

    ScratchFolder folder;
};
