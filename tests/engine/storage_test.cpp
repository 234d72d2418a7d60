/*
 * Checks that stored data survives damage, failed writes and sudden death, and that record lists
 * are encoded byte for byte as expected. The Storage tests work in a data folder and call reopen()
 * to read back what reached the disk. One test kills a saving child process again and again and
 * compares two files with the generation number saved beside them. The rest feed the journal and
 * record list decoders with cut or mutated bytes, which they must refuse or survive.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage/journal.h"
#include "engine/storage/record_list.h"
#include "support/data_folder.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using Storage = DataFolder;

TEST_F(Storage, PreferencesKeepTheirTypesAndOnlyWhatWasSaved) {
    prefs::setInt("coins", -7);
    prefs::setFloat("speed", 30);
    prefs::setString("name ", "Жора \"\n");
    prefs::save();
    prefs::setInt("unsaved", 1);
    reopen();
    EXPECT_EQ(prefs::find("coins"), prefs::Value(-7));
    EXPECT_EQ(prefs::find("speed"), prefs::Value(30.0f));
    EXPECT_EQ(prefs::getString("name "), "Жора \"\n");
    EXPECT_EQ(prefs::getInt("unsaved", 5), 5);
    EXPECT_EQ(prefs::getInt("name ", 5), 5);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndThePreviousCopyServes) {
    for (const std::string& damage : {std::string(), std::string("{\"coins\": 3"), std::string(200'000, '[')}) {
        // Two saves, so that the previous copy holds 1 while the file about to be overwritten
        // holds 2.
        for (const int coins : {1, 2}) {
            prefs::setInt("coins", coins);
            prefs::save();
        }
        overwrite("preferences.json", damage);
        reopen();
        // The second opening must find the recovered value again and leave the set-aside file as
        // it is.
        reopen();
        EXPECT_EQ(prefs::getInt("coins"), 1);
        EXPECT_EQ(readFile(dataFile("preferences.json.damaged")), damage);
    }
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileIsLoggedAndIsMadeUpForLater) {
    std::string logged;
    redirectLog([&](std::string_view line) { logged += line; });
    writeFileAtomically(dataFile("list"), "old");
    // A folder on the path of the temporary file makes the write fail, while the old three bytes
    // stay.
    std::filesystem::create_directory(dataFile("list.new"));
    EXPECT_FALSE(writeFileAtomically(dataFile("list"), "newer"));
    EXPECT_THAT(logged, testing::HasSubstr("cannot write"));
    EXPECT_EQ(std::filesystem::file_size(dataFile("list")), 3u);

    std::filesystem::remove(dataFile("list.new"));
    EXPECT_TRUE(writeFileAtomically(dataFile("other"), ""));
    reopen();
    EXPECT_EQ(readFile(dataFile("list")), "newer");
    // The sink refers to the local string, so it must go before the test ends.
    redirectLog({});
}

TEST_F(Storage, AProcessKilledWhileSavingLeavesTheFilesOfOneTransaction) {
    // The contents follow from the generation alone, so the stored number tells what both files
    // must hold; generation 27 gives 20,000 times b.
    const auto contentsOf = [](int generation) { return std::string(20'000, 'a' + generation % 26); };
    const auto saveGeneration = [&](int generation) {
        // Named, so that it lives to the end of the function and spans the three writes.
        const SaveTransaction together;
        writeFileAtomically(dataFile("first"), contentsOf(generation));
        prefs::setInt("generation", generation);
        prefs::save();
        writeFileAtomically(dataFile("second"), contentsOf(generation));
    };
    saveGeneration(0);
    Random random;
    for (int kill = 0; kill < 150; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The countdown begins after a first whole save, however slowly the process starts.
            saveGeneration(prefs::getInt("generation") + 1);
            // Stops itself until the parent, which waits with WUNTRACED, sends SIGCONT; the random
            // delay of up to 12 ms is counted from there.
            std::raise(SIGSTOP);
            for (;;) saveGeneration(prefs::getInt("generation") + 1);
        }
        ::waitpid(saver, nullptr, WUNTRACED);
        ::kill(saver, SIGCONT);
        ::usleep(random.integer(0, 12'000));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        reopen();
        // The default of -1 gives a backquote, a character no generation writes, so a lost number
        // fails the comparison.
        const std::string expected = contentsOf(prefs::getInt("generation", -1));
        ASSERT_TRUE(readFile(dataFile("first")) == expected && readFile(dataFile("second")) == expected) << kill;
        ASSERT_FALSE(exists("preferences.json.damaged"));
    }
    // Each round completes at least one save before the kill.
    EXPECT_GE(prefs::getInt("generation"), 150);
}

TEST(Journal, RejectsWhatIsCutShortOrLeadsOutOfItsFolder) {
    const std::string whole = encodeJournal({{"a", "end\n"}, {"b", ""}});
    EXPECT_EQ(decodeJournal(whole), (FileContents{{"a", "end\n"}, {"b", ""}}));
    for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(decodeJournal(whole.substr(0, length)));
    EXPECT_FALSE(decodeJournal(encodeJournal({{"../outside", ""}})));
}

TEST_F(Storage, AListHasTheRoomOfOneGrownARecordAtATimeWithItsSpareSlotsNull) {
    const auto int32 = [](std::int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // One spare slot is written as a single null, up to 255 as a short run with a one-byte count,
    // and more as a long run with a four-byte count. So 257 of 512 leaves 255, which just fits the
    // byte, and 768 of 1024 leaves 256, which does not.
    const std::string null = "\x0a", shortRun = "\x0d", longRun = "\x0e", library = "\x0c";
    const struct {
        int count;
        std::int32_t capacity;
        std::string spareSlots;
    } cases[] = {
        {1, 4, shortRun + '\x03'},
        {3, 4, null},
        {4, 4, ""},
        {5, 8, shortRun + '\x03'},
        {15, 16, null},
        {16, 16, ""},
        {257, 512, shortRun + '\xff'},
        {768, 1024, longRun + int32(256)},
    };
    for (const auto& [count, capacity, spareSlots] : cases) {
        const std::vector<Record> records(count, {"row", {{"name", Record::Text("RMD")}, {"win", 1}}});
        const std::string bytes = encodeRecordList(records, "Library");
        // The item array has the id 2 and follows the list's own record.
        const std::size_t array = bytes.find("\x10\x02\0\0\0"s + int32(capacity));
        ASSERT_NE(array, std::string::npos) << count;
        // Nine bytes hold the array's marker, id and capacity, and each item takes five. The extra
        // byte compared is the library marker, which shows that the run ends there.
        EXPECT_EQ(bytes.substr(array + 9 + 5 * count, spareSlots.size() + 1), spareSlots + library) << count;
        EXPECT_EQ(decodeRecordList(bytes), records) << count;
    }
    EXPECT_EQ(encodeRecordList({}, "Library"), fixture("peer_empty_list.dat"));
}

TEST(RecordList, NullTextsStayApartFromEmptyOnes) {
    const std::vector<Record> records{{"team", {{"name", Record::Text("BAR")}, {"shown", Record::Text()}}},
                                      {"team", {{"name", Record::Text()}, {"shown", Record::Text("")}}}};
    EXPECT_EQ(decodeRecordList(encodeRecordList(records, "Library")), records);
}

TEST_F(Storage, NoTruncationOrMutationOfARecordListCrashesTheReader) {
    std::vector<std::string> files{fixture("peer_squad_odd_strings.dat"), fixture("peer_finalists.dat"),
                                   fixture("peer_empty_list.dat")};
    files.push_back(encodeRecordList(decodeRecordList(files[1]).value(), "Library"));
    for (const std::string& file : files) {
        for (std::size_t length = 0; length < file.size(); ++length)
            ASSERT_FALSE(decodeRecordList(file.substr(0, length)));
    }

    Random random;
    int stillReadable = 0;
    for (int round = 0; round < 100'000; ++round) {
        std::string bytes = files[round % files.size()];
        for (int changes = random.integer(1, 4); changes > 0; --changes) {
            const int at = random.integer(0, std::ssize(bytes) - 1);
            switch (random.integer(0, 3)) {
                case 0: bytes[at] = random.integer(0, 255); break;
                // 0 to 16 spans the marker bytes used above, so this can turn one kind of record
                // into another.
                case 1: bytes[at] = random.integer(0, 16); break;
                // The largest 32-bit integer, low byte first, to strike lengths and counts.
                case 2: bytes.replace(at, 4, "\xff\xff\xff\x7f"); break;
                default: bytes.insert(at, bytes.substr(random.integer(0, at), 9));
            }
        }
        stillReadable += decodeRecordList(bytes).has_value();
    }
    // The mutations reach both the values and the structure.
    EXPECT_GT(stillReadable, 1000);
    EXPECT_LT(stillReadable, 90'000);
}

}  // namespace
