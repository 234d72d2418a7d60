/*
 * Shows each scene and template that the engine lists, checks its layout, and presses its buttons
 * while watching the fault count. Scenes and templates share one running number that deals them
 * out to the test instances. Before each showing the shared state is put back and the main menu
 * loaded, so one press does not colour the next. A separate test gathers the texture paths that
 * the game builds and looks for blank pictures.
 */
#include <set>

#include "career/friendly/select_team_manager.h"
#include "career/map_scene/level_selection_manager.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/localisation.h"
#include "playtest/match_control.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"
#include "support/menus.h"

namespace {

using Textures = engine::Resources<engine::Texture>;

// An entry belongs to the instance that equals its number modulo 6, so entry 13 goes to instance
// 1.
constexpr int kShards = 6;
constexpr float kSmallestTouchTarget = 63;
// The last shape stays set after the layout loop, so touch targets are measured and buttons
// pressed at 1280 by 720.
constexpr engine::Vec2 kScreenShapes[] = {{960, 720}, {1680, 720}, {1280, 720}};

/// These only make sense on a pitch.
const std::set<std::string_view> kMatchTemplates{templates::kPause, templates::kRoundUp, templates::kBomb};

// A pressed button may have left the time scale at zero, and that would carry over into the next
// scene.
void loadNow(Game& game, std::string_view scene) {
    engine::setTimeScale(1);
    engine::loadScene(scene);
    game.runFrames(2);
}

/// Puts the game where a player with a team and some coins would be.
void returnToMenu(Game& game) {
    ControllerScript::playedFirstTime();
    GameConstants::updateCoins(1000);
    // Statics outlive a scene, so the opponent and menu state left by the last press are reset
    // before the menu loads.
    ControllerScript::team2 = 0;
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    loadNow(game, scenes::kMainMenu);
}

void showScene(Game& game, const std::string& name) {
    returnToMenu(game);
    loadNow(game, name);
    game.wait(1);
}

// Templates open on top of the main menu, except those that need a pitch: for them a match is
// loaded and its intro passed first.
void showTemplate(Game& game, const std::string& path) {
    returnToMenu(game);
    if (kMatchTemplates.contains(path)) {
        playtest::loadMatch(game, GameMode::QUICK_MATCH, "America", 0);
        playtest::passIntro(game);
    }
    engine::open(path);
    game.wait(1);
}

void expectGoodLayout(Game& game) {
    for (const engine::Vec2& shape : kScreenShapes) {
        engine::setScreenSize(shape);
        for (const std::string_view language : GameConstants::lang) {
            engine::setLanguage(language);
            game.expectTextsFit();
        }
    }
    // The language is global, so it goes back to the first one before the buttons are measured and
    // pressed.
    engine::setLanguage(GameConstants::lang[0]);
    // This developer's panel places its buttons by fixed measures of its own.
    if (engine::currentScene() == "AdvertButtons") return;
    // The shorter side counts: a button of 200 by 50 fails although it is wide.
    for (const auto& button : playtest::pressableButtons()) {
        EXPECT_GE(std::min(button.rect.size.x, button.rect.size.y), kSmallestTouchTarget) << button.handlers[0];
    }
}

/// Presses each button of what `show` brings up, showing it afresh for every one. Buttons that `pressed` already holds
/// belong to the menu underneath.
void pressEachButton(Game& game, const std::function<void()>& show, std::set<std::string> pressed) {
    show();
    expectGoodLayout(game);
    for (const auto& button : playtest::pressableButtons()) {
        // Handler and name together form the key. Several buttons with the same pair, such as rows
        // of a list, are pressed once.
        if (!pressed.insert(button.handlers[0] + button.name).second) continue;
        show();
        // A fresh showing need not bring up the same buttons, so one that is missing now is passed
        // over.
        if (!playtest::findButton(button.handlers[0], button.name)) continue;
        // The count runs on across presses, so it is compared with its value just before this one.
        const int faults = engine::faultCount();
        game.tap(button.handlers[0], button.name);
        game.wait(1);
        EXPECT_EQ(engine::faultCount(), faults) << button.handlers[0];
    }
}

class Catalogue : public Journey, public testing::WithParamInterface<int> {};

TEST_P(Catalogue, EverySceneAndTemplateFitsInEveryLanguageAndSurvivesEachOfItsButtons) {
    launch([](Game& game) {
        reachMainMenu(game);
        std::set<std::string> ofMainMenu;
        // Collected while the bare main menu is up, so that a template opened over it does not
        // have the menu's own buttons pressed again.
        for (const auto& button : playtest::pressableButtons()) ofMainMenu.insert(button.handlers[0] + button.name);

        int entry = 0;
        for (const std::string& name : engine::sceneNames()) {
            SCOPED_TRACE(name);
            // The number goes up whether or not the entry is taken, and runs on into the
            // templates, which keeps the instances in step. A scene replaces the menu, so it
            // starts with no buttons excluded.
            if (entry++ % kShards == GetParam()) pressEachButton(game, [&] { showScene(game, name); }, {});
        }
        for (const std::string& path : engine::templatePaths()) {
            SCOPED_TRACE(path);
            if (entry++ % kShards == GetParam())
                pressEachButton(
                    game, [&] { showTemplate(game, path); }, ofMainMenu);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Shard, Catalogue, testing::Range(0, kShards));

using Pictures = Journey;

TEST_F(Pictures, EveryPathThatTheGameBuildsResolvesAndEveryPictureShowsSomething) {
    launch([](Game&) {
        std::vector<std::string> wanted;
        const auto wantFlags = [&](const auto& names) {
            for (const auto& name : names) wanted.push_back(sprites::flag(name));
        };
        for (const std::string_view region : ControllerScript::kRegions)
            wantFlags(ControllerScript::teamsOfRegion(region));
        // Both ends are included: maps run from 0 up to totalNumberOfMaps itself.
        for (int map = 0; map <= LevelSelectionManager::totalNumberOfMaps; ++map)
            wantFlags(LevelSelectionManager::teamsForContinent(map));
        wantFlags(ControllerScript::getArrayOfTopInternationalTeams);
        wantFlags(SelectTeamManager::shieldSprites);
        for (const std::string_view side : SelectTeamManager::shieldSprites)
            wanted.push_back(sprites::nationalKit(side));
        // Kits, grass and texture sets count from 1, whereas star ratings below start at 0.
        for (int kit = 1; kit <= GameConstants::kKitCount; ++kit)
            wanted.insert(wanted.end(), {sprites::kit(kit), sprites::shirt(kit)});
        for (int grass = 1; grass <= GameConstants::kGrassCount; ++grass) wanted.push_back(sprites::grass(grass));
        for (int set = 1; set <= 5; ++set)
            wanted.insert(wanted.end(), {fmt::format("Textures/{}", set), fmt::format("Textures/g{}", set)});
        for (int stars = 0; stars <= 3; ++stars) wanted.push_back(sprites::rating(stars));
        for (const std::string& path : wanted) EXPECT_TRUE(Textures::exists(path)) << path;

        for (const std::string& path : Textures::paths()) {
            // One nonzero byte is enough to pass; a picture fails when all its bytes are zero.
            const auto& pixels = Textures::load(path)->bitmap().pixels;
            EXPECT_TRUE(std::ranges::any_of(pixels, [](std::uint8_t byte) { return byte != 0; })) << path;
        }
    });
}

}  // namespace
