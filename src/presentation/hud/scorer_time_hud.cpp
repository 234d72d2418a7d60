/*
 * Takes time, score and half from the current level, then moves the clock on in frames where the
 * match is being played. Time is kept in game seconds with their fraction, and minutes and seconds
 * are worked out anew from it each frame. CoreGame is given the whole minutes and CoreLevels the
 * exact time.
 */
#include "presentation/hud/scorer_time_hud.h"

#include "career/challenges/core_levels.h"
#include "engine/clock.h"
#include "engine/ui/label.h"
#include "match/core_game.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"

namespace {

/// Game seconds to a real second, for each unit of the time factor.
constexpr float TRANSFORM_TIME = 5;
// Shown as 89:20, since 5360 is 89 * 60 + 20; the 2640 below is 44:00.
constexpr float kLastMinuteSeconds = 5360.2f;
constexpr float kLastMinuteOfFirstHalfSeconds = 2640;
constexpr int kShortcutOwnGoals = 9;

}  // namespace

void ScorerTimeHUD::onStart() {
    const LevelManager::Level& level = CoreLevels::currentLevel();
    CoreGame& game = *CoreGame::inGame;
    timeMatch = level.timePassed;
    // The game and the temporary statistics start from the same goals.
    GameStatsScript::ownTempTeamGoals = game.score_local = level.ownGoals;
    GameStatsScript::otherTempTeamGoals = game.score_visiting = level.opponentGoals;
    game.bFirstHalf = level.isHalf;
    // If the setting were 1, a real second would be worth 5 * 2 = 10 game seconds, and 5400 would
    // take nine minutes.
    timeFactor = 2 * ControllerScript::getGamePlayTimeFactor();
}

void ScorerTimeHUD::onFrame() {
    const engine::Handle<CoreGame> game = CoreGame::inGame;
    const bool runs = game && game->shouldKickOffNow && game->state == CoreGame::InGameState::PLAYING;
    if (runs) timeMatch += engine::deltaTime() * TRANSFORM_TIME * timeFactor;
    needleRot->setEnabled(runs);

    // The fraction is dropped, not rounded: 125.9 becomes 125 and shows as 02:05.
    const int wholeSeconds = static_cast<int>(timeMatch);
    minutes = wholeSeconds / 60;
    seconds = wholeSeconds % 60;
    object().get<engine::Label>()->setLiteral(fmt::format("{:02}:{:02}", minutes, seconds));
    CoreGame::gameTime = minutes;
    CoreLevels::instance->timeMatch = timeMatch;
}

// Own goals are fixed at 9, so the opponents' number decides the result: 2 wins, 12 loses and 9
// draws.
void ScorerTimeHUD::jumpTo(float time, int opponentGoals) {
    timeMatch = time;
    CoreGame::inGame->score_local = kShortcutOwnGoals;
    CoreGame::inGame->score_visiting = opponentGoals;
}

void ScorerTimeHUD::win() {
    jumpTo(kLastMinuteSeconds, 2);
    CoreGame::inGame->bFirstHalf = 2;
}

void ScorerTimeHUD::loose() {
    jumpTo(kLastMinuteSeconds, 12);
    CoreGame::inGame->bFirstHalf = 2;
}

void ScorerTimeHUD::draw() {
    jumpTo(kLastMinuteSeconds, kShortcutOwnGoals);
}

void ScorerTimeHUD::half() {
    jumpTo(kLastMinuteOfFirstHalfSeconds, 12);
    CoreGame::inGame->bFirstHalf = 0;
}
