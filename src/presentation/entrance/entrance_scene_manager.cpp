/*
 * Sets up flags, kits and the opponents' figures for the walk-in, then opens the versus menu after
 * 30 seconds or as soon as `continueToMatch` is called. The opponents' kit is static and outlives
 * the scene, so later callers get the same one as long as it contrasts with the own kit.
 */
#include "presentation/entrance/entrance_scene_manager.h"

#include <algorithm>

#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "engine/log.h"
#include "engine/scene/resources.h"
#include "presentation/flag_script.h"
#include "services/adverts.h"
#include "shell/instantiate_menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/kits.h"
#include "state/sprite_paths.h"

namespace {

using Textures = engine::Resources<engine::Texture>;

constexpr float kWalkInSeconds = 30;

/// The world map numbers its teams from 1; every other mode has left the index itself.
int opponentIndex() {
    // On the world map team 1 becomes index 0. The clamp keeps the result inside the levels: with
    // 40 of them, an index of 45 becomes 39.
    const int index = ControllerScript::team2 - (GameModeManager::mode == GameMode::WORLDMAP ? 1 : 0);
    return std::clamp(index, 0, static_cast<int>(CoreLevels::levelsArray.size()) - 1);
}

}  // namespace

int EntranceSceneManager::opponentShirtAgainst(int ownKit) {
    // Zero means that nothing is drawn yet, so it is ruled out before the contrast is tested.
    if (RandomOpponentShirt == 0 || !kits::contrast(ownKit, RandomOpponentShirt))
        RandomOpponentShirt = kits::drawOpponent(ownKit);
    return RandomOpponentShirt;
}

bool EntranceSceneManager::opponentsAreWomen() {
    return GameModeManager::mode == GameMode::WORLDMAP &&
           CoreLevels::levelsArray[opponentIndex()].challengeType == challenges::kWomen;
}

void EntranceSceneManager::onStart() {
    GameConstants::loadMySelectedTeam();
    ownFlag->texture = FlagScript::flagOf(ControllerScript::team1Name);
    opponentFlag->texture = FlagScript::flagOf(ControllerScript::getTeamNameInt(opponentIndex()));

    const int ownKit = GameConstants::getUniformNumber();
    // Each entrance draws afresh, even if the kit from the last match would still do.
    RandomOpponentShirt = kits::drawOpponent(ownKit);
    playerMat->texture = Textures::load(sprites::kit(ownKit));
    opponentMat->texture = Textures::load(sprites::kit(RandomOpponentShirt));

    const bool women = opponentsAreWomen();
    maleOpponents->setActive(!women);
    femaleOpponents->setActive(women);

    adverts::showBanner();
    callAfter(kWalkInSeconds, &EntranceSceneManager::VersusMenu);
}

void EntranceSceneManager::continueToMatch() {
    // When the player skips, the timed call is still pending and would open the versus menu a
    // second time.
    cancelCalls(&EntranceSceneManager::VersusMenu);
    InstantiateMenuManager::open(&InstantiateMenuManager::versusMenu);
    skipMenu->destroy();
}

void EntranceSceneManager::VersusMenu() {
    engine::log("Versus Menu");
    continueToMatch();
}
