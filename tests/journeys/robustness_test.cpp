/*
 * Plays the game under conditions that harm its saves and checks that it goes on: files damaged,
 * numbers out of range, a folder that cannot be written and processes killed in the middle of
 * play. useEverySave() is the common workload, as it touches the saves and both competitions that
 * have one. Robustness takes a healthy set of files from it and can put that set back before new
 * damage. One test instead watches objects and heap over fifty matches, and Kills repeats sudden
 * deaths from four seeds.
 */
#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "playtest/match_control.h"
#include "playtest/monkey.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/template_paths.h"
#include "support/competitions.h"
#include "support/menus.h"

namespace {

namespace fs = std::filesystem;

void goHome(Game& game) {
    MenuManager::returnHome();
    game.waitForScene(scenes::kMainMenu);
    waitForMainMenu(game);
}

void playNextMatch(Game& game) {
    startMatch(game);
    playtest::finishMatch(game, 1, 0);
    game.press(playtest::kRoundUpContinue);
    game.wait(1);
    goHome(game);
}

/// Visits everything that has a file, and plays a match of each competition that has one.
void useEverySave(Game& game) {
    reachMainMenu(game);
    // Pays the entry fee even when damage has wiped the stored coins.
    GameConstants::updateCoins(1000);
    for (const std::string_view screen : {templates::kLineUp, templates::kPlayerNames}) {
        engine::open(screen);
        game.wait(1);
        goHome(game);
    }
    for (const std::string_view competition : {kLeagueButton, kWorldCupButton}) {
        enterCompetition(game, competition);
        goToVersusScreen(game);
        playNextMatch(game);
    }
    checkedTables();
}

class Robustness : public Journey {
protected:
    /// Plays once, and keeps the files that this leaves.
    std::map<fs::path, std::string> healthyFiles() {
        launch(useEverySave);
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.path())) files[entry] = engine::readFile(entry).value();
        return files;
    }

    void restore(const std::map<fs::path, std::string>& files) {
        // Clearing the folder also removes the .damaged files of the previous round, which would
        // spoil the check for them.
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        for (const auto& [path, bytes] : files) std::ofstream(path) << bytes;
    }
};

TEST_F(Robustness, TheGamePlaysOnWithAnyFileEmptiedTruncatedOrFullOfGarbage) {
    const auto files = healthyFiles();
    ASSERT_GE(files.size(), 8u);
    engine::Random random;
    for (const auto& [path, bytes] : files) {
        std::string garbage = bytes;
        for (char& byte : garbage) byte = random.integer(0, 255);
        for (const std::string& damaged : {std::string(), bytes.substr(0, bytes.size() / 2), garbage}) {
            SCOPED_TRACE(fmt::format("{} as {} bytes", path.filename().string(), damaged.size()));
            restore(files);
            std::ofstream(path) << damaged;
            launch(useEverySave);
            // Files that the game reads back are set aside; the others must not leave a .damaged
            // copy.
            const bool isRead =
                path.extension() == ".dat" || path.extension() == ".xml" || path.filename() == "preferences.json";
            EXPECT_EQ(fs::exists(path.string() + ".damaged"), isRead);
        }
    }
}

TEST_F(Robustness, TheGamePlaysOnWithEveryStoredNumberOutOfRange) {
    auto files = healthyFiles();
    // A reference into the map, so that assigning the text below changes what restore() writes.
    std::string& preferences = files[folder.path() / "preferences.json"];
    auto stored = nlohmann::json::parse(preferences);
    for (const char* key :
         {"Kit", "Ground", "MyLanguage", "mySelectedTeam", "GamePlayTimeCounter", "Speed", "Attack", "Kick", "Defence",
          "SuddenDeathMatchNumber", "LevelOfDifficulty", "playerLevel", "NumberOfUnlockedAchievements", "TimeSpend"}) {
        // Adds keys that the healthy run may not have stored, because the loop below changes only
        // entries it finds.
        stored[key] = 0;
    }
    for (const double extreme : {2147483647.0, -2147483648.0, 1e300}) {
        SCOPED_TRACE(extreme);
        for (const auto& [key, value] : stored.items()) {
            // The flags stay set, so that what they guard is read.
            if (!value.is_number() || key.ends_with("Save") || key.ends_with("Unlock")) continue;
            // 1e300 stays a double, since converting it to int would be undefined; the other two
            // are the limits of a 32-bit int.
            value = extreme > 1e10 ? nlohmann::json(extreme) : nlohmann::json(static_cast<int>(extreme));
        }
        preferences = stored.dump();
        restore(files);
        launch([](Game& game) {
            reachMainMenu(game);
            playtest::runMonkey(game, 1, 1500);
        });
    }
}

TEST_F(Robustness, AStoredRegionThatNoTableHoldsCountsAsNone) {
    std::ofstream(folder.path() / "preferences.json") << R"({"myRegion": "Amerca", "mySelectedTeam": 2})";
    launch([](Game& game) {
        reachMainMenu(game);
        // The misspelt region falls back to America, and the stored team number 2 then shows as
        // Panama.
        EXPECT_EQ(ControllerScript::myRegion, "America");
        const auto texts = playtest::visibleTexts();
        EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& seen) { return seen.text == "Panama"; }))
            << "the header names the own team";
    });
}

TEST_F(Robustness, TheGamePlaysOnAndSaysSoWhenItsDataFolderCannotBeWritten) {
    std::ofstream(folder.path() / "file") << "in the way";
    // A path through a regular file cannot be created, even by a user whom permissions do not
    // stop.
    setup.dataFolder = folder.path() / "file/saves";
    launch([](Game& game) {
        // Static, as the log sink stays in place after this function returns.
        static std::string logged;
        engine::redirectLog([](std::string_view line) { logged += line; });
        useEverySave(game);
        EXPECT_THAT(logged, testing::HasSubstr("cannot write"));
        EXPECT_EQ(GameConstants::leaguaeMatchNumber, 1);
    });
}

TEST_F(Robustness, ObjectsAndMemoryAreFlatOverFiftyMatches) {
    launch([](Game& game) {
        reachMainMenu(game);
        std::size_t objects = 0, bytes = 0;
        for (int match = 1; match <= 50; ++match) {
            game.press("quickButtonClicked");
            playNextMatch(game);
            game.wait(3);
            // Measured after the third match, so that what the first ones set up once is not taken
            // for growth.
            if (match != 3) continue;
            objects = engine::objectCount();
            bytes = ::mallinfo2().uordblks;
        }
        EXPECT_EQ(engine::objectCount(), objects);
        // Allows 256 KiB of growth over the 47 matches after the measurement, whereas the object
        // count must match exactly.
        EXPECT_LE(::mallinfo2().uordblks, bytes + (256 << 10));
        std::printf("objects %zu, heap %zu bytes after 3 matches and %zu after 50\n", objects, bytes,
                    ::mallinfo2().uordblks);
    });
}

class Kills : public Journey, public testing::WithParamInterface<int> {};

TEST_P(Kills, FiftyAtRandomMomentsOfPlayLeaveWholeSaves) {
    launch(useEverySave);
    engine::Random random(GetParam());
    for (int kill = 0; kill < 50 && !HasFailure(); ++kill) {
        const int seed = random.integer(1, 1'000'000);
        SCOPED_TRACE(seed);
        // Output still buffered at the fork would exist in both processes and could appear twice.
        std::fflush(nullptr);
        const pid_t player = ::fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            Game game(setup);
            engine::redirectLog([](std::string_view) {});
            reachMainMenu(game);
            // The alarm is set once the main menu is reached and strikes within 0.4 s. SIGKILL
            // cannot be caught, so no destructor or flush tidies up. Delay and play both follow
            // from the traced seed.
            std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
            ::ualarm(engine::Random(seed).integer(1, 400'000), 0);
            playtest::runMonkey(game, seed, 1'000'000);
            ::pause();
        }
        int status = 0;
        ::waitpid(player, &status, 0);
        // Any other end, such as a crash or a normal exit, means the player did not last until the
        // alarm.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        launch([](Game& game) {
            reachMainMenu(game);
            GameConstants::LoadleaguaeStaticVariablesValue();
            GameConstants::wcLoadtournamentStaticVariablesValue();
            checkedTables();
            engine::open(templates::kLineUp);
            game.wait(0.1);
            EXPECT_EQ(GameConstants::teamPlayerList.size(), 15u);
        });
        for (const auto& entry : fs::directory_iterator(folder.path())) EXPECT_NE(entry.path().extension(), ".damaged");
    }
}

// Range leaves out its end, so the seeds are 1 to 4, with up to fifty kills each.
INSTANTIATE_TEST_SUITE_P(Seed, Kills, testing::Range(1, 5));

}  // namespace
