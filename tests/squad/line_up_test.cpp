/*
 * Checks the line-up screen against the squad file behind it: how a squad is first made, repaired,
 * tired, upgraded and changed by substitution. Most tests first copy a fixture squad into the data
 * folder, then open the screen, act through its buttons and read the file again, so they see what
 * was stored and not just what is shown. Positions count from zero in the stored list, with the
 * bench from 10 onwards.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "squad/line_up/player_skills_manager.h"
#include "state/controller_script.h"
#include "state/list_files.h"
#include "support/fixtures.h"
#include "support/menus.h"

namespace {

namespace fs = std::filesystem;
using playtest::findButton;
using playtest::showsText;
using testing::ElementsAre;

class LineUp : public Journey {
protected:
    fs::path squadFile() const { return folder.path() / "PlayerListInfo.dat"; }

    /// Sixteen members, written by another serialiser: "Zoë", then "Peer1" to "Peer15", in shirts 70 to 85.
    void useFixtureSquad() { fs::copy_file(fixturePath("squad_of_sixteen.dat"), squadFile()); }

    // Must start from the splash, since it goes through the title to the main menu. The reference
    // belongs to the running scene and is of no use after the screen closes.
    static PlayerLineUpManager& open(Game& game) {
        reachMainMenu(game);
        game.press("quickButtonClicked");
        game.press("openLineUp");
        return *engine::findComponent<PlayerLineUpManager>();
    }

    // First picks the member who would leave, then the substitute, whose card opens with the
    // offers to unlock, upgrade and bring on.
    static void openSkillCard(Game& game, int leaving, int substitute) {
        game.press("PlayerLineUpManager.selectedSubPlayer", std::to_string(leaving));
        game.press("SubstitutePlayersList.selectedSubPlayer", std::to_string(substitute));
    }

    static void backToLineUp(Game& game) {
        game.press("BackButtonClicked");
        game.press("BackButtonClicked");
    }

    // Reads the file anew on every call. The predicate accepts any length, so the tests can check
    // the size themselves, and value() throws when there is no readable list, which launch reports
    // as a failure.
    static std::vector<TeamManagement> stored() {
        return loadListFile<TeamManagement>("PlayerListInfo.dat", [](std::size_t) { return true; }).value();
    }

    static std::array<float, 4> storedSkills(int position) {
        const TeamManagement member = stored().at(position);
        return {member.Aggression, member.Dribling, member.Physical, member.BallControl};
    }
};

TEST_F(LineUp, TheFirstSquadHasAStrongerBenchAndIsKept) {
    launch([](Game& game) {
        open(game);
        const auto squad = stored();
        ASSERT_EQ(squad.size(), 15u);
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(squad[i].PlayerName, ControllerScript::getArrayOfPlayers[i]);
            EXPECT_EQ(squad[i].ShirtNumber, ControllerScript::getNumberOfPlayers[i]);
            // The bands do not meet: the first ten lie within 0.3745 to 0.4905 and the bench
            // within 0.5695 to 0.6655.
            EXPECT_NEAR(skillShare(squad[i]), i < 10 ? 0.4325f : 0.6175f, i < 10 ? 0.058f : 0.048f);
        }
    });
    const auto first = engine::readFile(squadFile());
    // With another seed a squad drawn again would differ, so equal bytes show that the stored one
    // was kept.
    setup.seed = 99;
    launch(open);
    EXPECT_EQ(engine::readFile(squadFile()), first);
}

TEST_F(LineUp, ADamagedOrShortFileIsSetAsideAndMadeAnew) {
    // One spoiler cuts the file short, the other writes a well-formed list with one member too
    // few. They run inside the launch because saveListFile is given only a name and relies on the
    // game's data folder.
    const std::function<void()> spoilers[] = {
        [&] { fs::resize_file(squadFile(), 500); },
        [] { saveListFile("PlayerListInfo.dat", std::vector<TeamManagement>(14)); },
    };
    useFixtureSquad();
    for (const auto& spoil : spoilers) {
        launch([&](Game& game) {
            spoil();
            open(game);
            EXPECT_TRUE(showsText("Tavin"));
            EXPECT_EQ(stored().size(), 15u);
        });
        // remove returns true only if the file was there, so this checks the copy set aside and
        // also clears it for the next round.
        EXPECT_TRUE(fs::remove(squadFile().string() + ".damaged"));
    }
}

TEST_F(LineUp, ShowsAForeignSquadAndTiresItOncePerMatch) {
    useFixtureSquad();
    launch([](Game& game) {
        auto& lineUp = open(game);
        // The fixture numbers its shirts from 70, so 79 is that of Peer9.
        EXPECT_TRUE(showsText("Zoë") && showsText("79") && showsText("43%"));
        EXPECT_NEAR(engine::prefs::getFloat("Performance"), 0.42575f, 1e-5f);
        EXPECT_EQ(lineUp.players[0].conditionIcon->sprite(), "battery");
        EXPECT_EQ(lineUp.players[1].conditionIcon->sprite(), "alert");

        ControllerScript::isTeamTired = true;
        lineUp.OnGameRefresh();
        game.wait(0.2);
        EXPECT_TRUE(lineUp.players[0].tiredMarker->isActive());
        game.press("BackButtonClicked");
        game.waitForButton("startMatchButtonClicked");
        // Read only after the return to the versus screen, so a second round of tiring on the way
        // would change these exact values.
        EXPECT_THAT(storedSkills(2), ElementsAre(25, 29, 25, 95));
        EXPECT_THAT(storedSkills(12), ElementsAre(60, 60, 60, 60));
        EXPECT_EQ(stored().size(), 16u);
    });
}

TEST_F(LineUp, EveryPaymentForAPackBuysOneUpgrade) {
    useFixtureSquad();
    launch([](Game& game) {
        GameConstants::updateCoins(99);
        open(game);
        openSkillCard(game, 0, 10);
        // Unlike press, tap does not wait for the button first, so the second tap follows at once.
        // The balance falls from 99 to 79, which is one pack at 20 coins.
        game.tap("upgradePack");
        game.tap("upgradePack");
        EXPECT_THAT(storedSkills(10), ElementsAre(95, 100, 95, 100));
        EXPECT_EQ(GameConstants::getCoins(), 79);
        game.wait(0.5);
        EXPECT_FALSE(findButton("upgradePack"));

        backToLineUp(game);
        openSkillCard(game, 0, 13);
        const auto skills = engine::findComponent<PlayerSkillsManager>();
        EXPECT_TRUE(skills->pointer->isActive());
        // Three packs take 79 coins down to 19. The fourth tap is one coin short of 20, hence the
        // "1" in the notice.
        for (int tap = 0; tap < 4; ++tap) game.tap("upgradePack");
        game.wait(1);
        EXPECT_THAT(storedSkills(13), ElementsAre(89, 89, 89, 89));
        EXPECT_FALSE(skills->pointer->isActive());
        EXPECT_EQ(GameConstants::getCoins(), 19);
        EXPECT_TRUE(showsText("Not Enough Coins") && showsText("1"));
    });
}

TEST_F(LineUp, ASubstituteIsBoughtAndBroughtOnOnce) {
    useFixtureSquad();
    launch([](Game& game) {
        GameConstants::updateCoins(250);
        open(game);
        openSkillCard(game, 3, 12);
        game.press("unlockPlayerNow");
        game.press("closeButtonClicked");
        // The substitute costs 300, and 250 coins leave 50 missing.
        EXPECT_EQ(GameConstants::neededCoins, 50);
        EXPECT_FALSE(findButton("substitutePlayer"));

        GameConstants::updateCoins(320);
        game.press("unlockPlayerNow");
        // A second exchange would put Peer3 back in position 3. The 20 coins left after 320 - 300
        // would just pay for a pack, so the unchanged balance at the end shows that the tap on the
        // pack sold nothing.
        game.tap("substitutePlayer");
        game.tap("substitutePlayer");
        game.tap("upgradePack");
        game.press("ResponseToTeamManager");
        EXPECT_TRUE(showsText("Peer12"));
        EXPECT_EQ(stored()[3].PlayerName, "Peer12");
        EXPECT_EQ(stored()[12], TeamManagement("73", "Peer3", 40, 40, 40, 40));
        EXPECT_EQ(GameConstants::getCoins(), 20);
    });
}

}  // namespace
