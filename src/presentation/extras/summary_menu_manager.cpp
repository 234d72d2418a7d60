/*
 * Fills in names, flags and goals at the start, while only the background is to be seen, and
 * reveals the content two seconds later. The continue button either lets a halted match go on or
 * opens the screen that ends the mode, and then removes the whole menu.
 */
#include "presentation/extras/summary_menu_manager.h"

#include "career/game_mode_manager.h"
#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "shell/instantiate_menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "state/sprite_paths.h"

void SummaryMenuManager::Awakes() {
    content->setActive(false);
    title->setText("SUMMARY");
}

void SummaryMenuManager::onStart() {
    GameConstants::loadMySelectedTeam();
    const std::string opponent = ControllerScript::getTeamNameInt(ControllerScript::team2);
    name_team1->setLiteral(ControllerScript::team1Name);
    name_team2->setLiteral(opponent);
    flag_team1->setSprite(sprites::flag(ControllerScript::team1Name));
    flag_team2->setSprite(sprites::flag(opponent));
    goals_team1->setNumber(GameStatsScript::ownTeamGoals);
    goals_team2->setNumber(GameStatsScript::otherTeamGoals);
    engine::scaleFrom(*background, engine::Vec3{0}, {.ease = engine::Ease::OutBounce});
    Awakes();
    // Awakes has just hidden the content, so the background can grow and bounce before the text
    // appears over it.
    callAfter(2, &SummaryMenuManager::showContent);
}

void SummaryMenuManager::continueButtonClicked() {
    // Half time is asked first, because the mode matters only once the match is over. A mode other
    // than these two opens nothing further.
    if (isHalfTime) {
        engine::setTimeScale(1);
    } else if (GameModeManager::mode == GameMode::QUICK_MATCH) {
        InstantiateMenuManager::open(&InstantiateMenuManager::matchendQuick);
    } else if (GameModeManager::mode == GameMode::TOURNAMENT) {
        engine::open(templates::kLadderMatchEnd);
    }
    // Runs in every case, and takes the whole menu away rather than just this object.
    object().root().destroy();
}

void SummaryMenuManager::displayRateUsDialog() {
    const int played = ControllerScript::totalNumberOfMatchesPlayed();
    // Zero needs its own test because 0 % 2 is 0 as well: after 2 or 4 matches the dialog opens,
    // after 0, 1 or 3 it does not.
    if (played == 0 || played % 2 != 0 || isHalfTime || ControllerScript::hasUserRatedApp()) return;
    InstantiateMenuManager::open(&InstantiateMenuManager::rateMenu);
}
