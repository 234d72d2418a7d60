/*
 * Loads the walk-in before a match and checks the flags, kits and figures it shows, the final
 * line-up and the change to the versus screen. walkIn puts the mode and the opponent into static
 * fields and then loads the scene, so both must be set first. The tests read the scene through the
 * manager it returns, and versusScreens counts the screens opened since the last count.
 */
#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "engine/scene/scene.h"
#include "presentation/entrance/entrance_player_manager.h"
#include "presentation/entrance/entrance_scene_manager.h"
#include "presentation/flag_script.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/kits.h"
#include "state/scene_names.h"
#include "state/tags.h"
#include "support/menus.h"

namespace {

using Entrance = Journey;

// Runs two frames after the load before looking up the manager. The reference belongs to the scene
// just loaded, so callers take a new one for each walk-in.
EntranceSceneManager& walkIn(Game& game, GameMode mode, int team2) {
    GameModeManager::mode = mode;
    ControllerScript::team2 = team2;
    engine::loadScene(scenes::kEntrance);
    game.runFrames(2);
    return *engine::findComponent<EntranceSceneManager>();
}

// The lookup gives one screen at a time, so each is destroyed and a frame is run before searching
// again. Counting leaves none behind, which lets a later count start from zero.
int versusScreens(Game& game) {
    int count = 0;
    for (; const auto screen = engine::findByName("VersusMenu"); ++count) {
        screen->destroy();
        game.runFrames(1);
    }
    return count;
}

TEST_F(Entrance, ShowsTheOpponentWhoWillBePlayedInAKitOfTheirOwn) {
    launch([](Game& game) {
        reachMainMenu(game, "Europe", 2);
        for (const GameMode mode : {GameMode::WORLDMAP, GameMode::SUDDEN_DEATH}) {
            const EntranceSceneManager& entrance = walkIn(game, mode, 3);
            // Keeps its own reference to the texture, because the comparison comes after the
            // entrance has been left.
            const engine::TextureRef shown = entrance.opponentFlag->texture;
            EXPECT_EQ(entrance.ownFlag->texture, FlagScript::flagOf("Russia"));
            EXPECT_TRUE(kits::contrast(GameConstants::getUniformNumber(), EntranceSceneManager::RandomOpponentShirt));
            EXPECT_NE(entrance.playerMat->texture, entrance.opponentMat->texture);

            game.press("continueToMatch");
            game.waitForButton("startMatchButtonClicked");
            // Two missing flags would compare equal, so the shown one must exist first.
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown, FlagScript::flagOf(ControllerScript::team2Name));
        }
    });
}

TEST_F(Entrance, WomenWalkOutOnlyForAWomensLevelOfTheWorldMap) {
    launch([](Game& game) {
        reachMainMenu(game, "Europe", 2);
        // The level numbers start at one and the array at zero: team2 4 reads index 3, the women's
        // level, and team2 3 reads index 2.
        CoreLevels::levelsArray[3].challengeType = challenges::kWomen;
        CoreLevels::levelsArray[2].challengeType = challenges::kAttack;
        const std::tuple<GameMode, int, bool> cases[] = {
            {GameMode::WORLDMAP, 4, true}, {GameMode::WORLDMAP, 3, false}, {GameMode::SUDDEN_DEATH, 3, false}};
        for (const auto& [mode, team2, women] : cases) {
            const EntranceSceneManager& entrance = walkIn(game, mode, team2);
            EXPECT_EQ(entrance.femaleOpponents->isActive(), women) << team2;
            EXPECT_EQ(entrance.maleOpponents->isActive(), !women) << team2;
        }
    });
}

TEST_F(Entrance, TheTeamsLineUpAndTheVersusScreenOpensOnceSkippedOrNot) {
    launch([](Game& game) {
        reachMainMenu(game, "Europe", 2);
        walkIn(game, GameMode::WORLDMAP, 1);
        // The versus screen must still be closed after 29 seconds and open after 2 more, which
        // places its opening between the two.
        game.wait(29);
        EXPECT_EQ(versusScreens(game), 0);
        for (const auto& [tag, side] : {std::pair{tags::kOwnPlayer, -1}, {tags::kOpponent, 1}}) {
            const auto team = engine::findAllByTag(tag);
            EXPECT_EQ(team.size(), 11u);
            for (const auto& figure : team) {
                EXPECT_NEAR(figure->position().x, EntrancePlayerManager::kLineX, 0.05);
                // The teams share one x and are mirrored along z. A figure with valZ 5 stands at z
                // -5 on the own side and at z 5 among the opponents.
                EXPECT_NEAR(figure->position().z, side * figure->get<EntrancePlayerManager>()->valZ, 0.05);
                EXPECT_NEAR(figure->forward().x, -1, 0.01);
            }
        }
        game.wait(2);
        EXPECT_EQ(versusScreens(game), 1);
        // Once the versus screen has opened, the skip button must be gone, and tap reports a
        // missing button by throwing.
        EXPECT_THROW(game.tap("continueToMatch"), std::runtime_error);

        walkIn(game, GameMode::WORLDMAP, 1);
        game.press("continueToMatch");
        // Waits past the moment when an unskipped walk-in opens the screen, so a second opening
        // after the skip would raise the count to 2.
        game.wait(31);
        EXPECT_EQ(versusScreens(game), 1);
    });
}

}  // namespace
