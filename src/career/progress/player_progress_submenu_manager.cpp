/*
 * Shows the share of matches won with a star rating. The label drops the fraction but the stars
 * use the exact value.
 */
#include "career/progress/player_progress_submenu_manager.h"

#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

void PlayerProgressSubmenuManager::onCreate() {
    const int played = GameConstants::totalNumberOfMatchesPlayed();
    const double percentage = played > 0 ? 100.0 * ControllerScript::totalNumberOfMatchesWon() / played : 0;
    winPercentageLabel->setLiteral(fmt::format("{}%", static_cast<long long>(percentage)));
    // Above 100 the star image stays as it was.
    if (percentage > 100) return;
    starsSprite->setSprite(sprites::rating(percentage >= 90 ? 3 : percentage >= 50 ? 2 : percentage >= 30 ? 1 : 0));
}
