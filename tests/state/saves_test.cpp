/*
 * Checks what the game keeps between launches: lists in files, competitions, the chosen team and
 * the preferences. There is no running game here; reopen stands for a new launch by loading the
 * preferences again, while static variables keep their values unless a test resets them. Fixture
 * files from another writer show that the format is read as such and not merely as our own code
 * happens to write it.
 */
#include <gmock/gmock.h>

#include "engine/storage/record_list.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_storage.h"
#include "state/items_price_menu.h"
#include "state/list_files.h"
#include "support/data_folder.h"

namespace {

using testing::ElementsAre;
using Saves = DataFolder;

bool anyLength(std::size_t) {
    return true;
}

TEST_F(Saves, ListsOfAnIndependentWriterAreReadAndSurviveOurOwn) {
    overwrite("squad", fixture("peer_squad_odd_strings.dat"));
    overwrite("finalists", fixture("peer_finalists.dat"));
    overwrite("empty", fixture("peer_empty_list.dat"));
    // The first pass reads the foreign files and saves them again, so the second pass reads our
    // own output against the same expectations.
    for (int pass = 0; pass < 2; ++pass) {
        const auto squad = loadListFile<TeamManagement>("squad", anyLength).value();
        // The strings cover an empty one, text outside ASCII, one of 300 characters, and values
        // that recur in other members and other fields.
        EXPECT_THAT(squad, ElementsAre(TeamManagement("7", "", 1.5f, 20, 30, 100),
                                       TeamManagement("7", "Жора 花子", 0, 0.25f, 3, 4),
                                       TeamManagement("Жора 花子", std::string(300, 'x'), 5, 6, 7, 8)));
        const auto finalists = loadListFile<tournamentTeam>("finalists", anyLength).value();
        EXPECT_THAT(finalists, ElementsAre(tournamentTeam{{"RMD", 4, 3, 2, 1, 0, true, false}, "Owen"},
                                           tournamentTeam{{"Brazil", 1, 3, 0, 2, 1, false, true}, std::nullopt}));
        EXPECT_TRUE(loadListFile<leaguaeTeam>("empty", anyLength).value().empty());
        saveListFile("squad", squad);
        saveListFile("finalists", finalists);
        saveListFile("empty", std::vector<leaguaeTeam>{});
    }
    // The file is sound, but its records are of another type. That counts as damage, so the file
    // is also renamed.
    EXPECT_FALSE(loadListFile<leaguaeTeam>("squad", anyLength));
    EXPECT_TRUE(exists("squad.damaged"));
}

TEST_F(Saves, ACompetitionComesBackWholeOrStartsAfreshAndStaysUnlocked) {
    // The empty entry is the run without a mishap; the checks below use it to choose between a
    // whole competition and a fresh one. The last mishap is a readable list whose length does not
    // fit a competition.
    const std::function<void(const char*)> mishaps[] = {
        nullptr,
        [&](const char* file) { std::filesystem::remove(engine::dataFile(file)); },
        [&](const char* file) { overwrite(file, "rubbish"); },
        [&](const char* file) { overwrite(file, fixture("peer_empty_list.dat")); },
    };
    for (const auto& mishap : mishaps) {
        GameConstants::wcUnlock(1);
        GameConstants::wcPlayingTeams.assign(8, {{"RMD", 2}, "Owen"});
        GameConstants::leaguaePlayingTeams.assign(10, {"BAR", 4});
        GameConstants::wcMatchNumber = GameConstants::leaguaeMatchNumber = 2;
        GameConstants::wcSavetournamentStaticVariablesValue();
        GameConstants::SaveleaguaeStaticVariablesValue();
        // Clears the variables in memory, so that whatever the checks find after loading must have
        // come from storage.
        GameConstants::resetTournaments();
        for (const char* file : {"wcTeamInfo.dat", "saveleaguage.dat"}) {
            if (mishap) mishap(file);
        }

        reopen();
        GameConstants::wcLoadtournamentStaticVariablesValue();
        GameConstants::LoadleaguaeStaticVariablesValue();
        EXPECT_EQ(GameConstants::wcPlayingTeams.size(), mishap ? 0u : 8u);
        EXPECT_EQ(GameConstants::leaguaePlayingTeams.size(), mishap ? 0u : 10u);
        // Each competition was saved at match 2, so the sum is 4 if both return and 0 if both
        // start afresh.
        EXPECT_EQ(GameConstants::wcMatchNumber + GameConstants::leaguaeMatchNumber, mishap ? 0 : 4);
        EXPECT_EQ(GameConstants::wctournamentSave + GameConstants::leaguaeSave, mishap ? 0 : 2);
        EXPECT_EQ(GameConstants::isLeaguae_Unlocked(), 1);
    }
}

TEST_F(Saves, GroupRecordsNameNobodyWhetherStoredAsNullOrAsTheEmptyNameOfEarlierVersions) {
    // Written as earlier versions of the game wrote the group table: every name an empty string.
    const std::string earlier = fixture("peer_groups_empty_names.dat");
    overwrite("wcTeamInfo.dat", earlier);
    // The plain list loader keeps the empty string as stored. It is wcLoad that turns it into no
    // name.
    EXPECT_EQ(loadListFile<tournamentTeam>("wcTeamInfo.dat", anyLength).value().front().PlayerName, "");

    ASSERT_TRUE(GameStorage::wcLoad());
    const std::vector<tournamentTeam> groups = GameConstants::wcPlayingTeams;
    EXPECT_EQ(groups.front(), (tournamentTeam{{"Brazil", 4, 0, 1, 0, 1, true, true}, std::nullopt}));
    EXPECT_EQ(groups.back(), (tournamentTeam{{"DTN", 1, 1, 0, 1, 1, false, false}, std::nullopt}));

    GameStorage::wcSave(groups);
    // Looks at the raw records, because after wcLoad an empty name and a null one could not be
    // told apart.
    const auto stored = engine::decodeRecordList(engine::readFile(engine::dataFile("wcTeamInfo.dat")).value()).value();
    ASSERT_EQ(stored.size(), 8u);
    for (const engine::Record& record : stored)
        EXPECT_EQ(record.members.at(1), (engine::Record::Member{"PlayerName", engine::Record::Text()}));
    // Without this the comparison below would pass even if wcLoad filled in nothing.
    GameConstants::wcPlayingTeams.clear();
    ASSERT_TRUE(GameStorage::wcLoad());
    EXPECT_EQ(GameConstants::wcPlayingTeams, groups);
}

TEST_F(Saves, TeamIndexesAndRegionsOutsideTheirTablesAreClamped) {
    GameConstants::selectedContinent = "Europe";
    EXPECT_EQ(ControllerScript::getTeamNameInt(12), "Germany");
    // Index -1 is clamped for the name, but it sets no strength, so the speed of 85 is still that
    // of the call with 12.
    EXPECT_EQ(ControllerScript::getTeamNameInt(-1), "Turkey");
    EXPECT_EQ(GameConstants::ENEMY_SPEED_VALUE, 85) << "an index without a strength leaves the last one";
    GameConstants::selectedContinent = "Atlantis";
    // An unknown region has no table to clamp to, so the name is empty.
    EXPECT_EQ(ControllerScript::getTeamNameInt(3), "");
    EXPECT_EQ(GameConstants::ENEMY_DEFENCE_VALUE, 58);

    // Nothing is stored yet, so this loads the default team.
    GameConstants::loadMySelectedTeam();
    EXPECT_EQ(ControllerScript::team1Name, "Brazil");
    GameConstants::saveMySelectedTeam("Oceania", 7);
    GameConstants::loadMySelectedTeam();
    EXPECT_EQ(ControllerScript::team1Name, "Austrailia");
    // Only the region is replaced; the stored index 2 is then looked up in "America" and gives
    // Panama.
    GameConstants::saveMySelectedTeam("Amerca", 2);
    GameConstants::loadMySelectedTeam();
    EXPECT_EQ(ControllerScript::myRegion, "America") << "a region that no table holds counts as none stored";
    EXPECT_EQ(ControllerScript::team1Name, "Panama");
}

TEST_F(Saves, CoinsSaveAtOnceAndTakeEarlierWritesWithThem) {
    GameConstants::loadAllPlayerGymValues();
    EXPECT_FLOAT_EQ(GameConstants::PLAYER_PERFORMANCE_VALUE, 0.3f);
    // Setting the number changes only the preferences in memory, so reopening brings back the
    // default of 1.
    GameConstants::setUniformNumber(5);
    reopen();
    EXPECT_EQ(GameConstants::getUniformNumber(), 1);

    GameConstants::setUniformNumber(5);
    // updateCoins takes the new balance, not a difference, and saves at once. The save covers all
    // preferences, so the number set just before is kept as well.
    GameConstants::updateCoins(GameConstants::getCoins() + itemsPriceMenu::nextGymLevelPrice(39.9f));
    reopen();
    EXPECT_EQ(GameConstants::getUniformNumber(), 5);
    EXPECT_EQ(GameConstants::getCoins(), 60);
}

}  // namespace
