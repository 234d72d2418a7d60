/*
 * Referees a world-map challenge while its match runs. Each physics step asks `isChallengeMet`
 * about the current level and, on a win, marks the level as unlocked. Time-lapse and pass levels
 * then end the match early through delayed calls, while the other kinds are decided at full time,
 * except that enough injuries win a bomb level at once.
 */
#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "match/core_game.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"
#include "state/template_paths.h"

namespace {

// 90 minutes of 60 game seconds.
constexpr float kFullTimeSeconds = 5400;
constexpr float kGoalDeadlineSeconds = 5399;
constexpr int kInjuriesThatEndAMatch = 9;
constexpr float kRatePromptDelaySeconds = 2;
constexpr float kEarlyEndDelaySeconds = 3;

}  // namespace

void CoreLevels::onPhysicsStep() {
    const engine::Handle<CoreGame> game = CoreGame::inGame;
    LevelManager::Level& level = currentLevel();
    if (!game || GameModeManager::mode != GameMode::WORLDMAP) return;
    // A level that is won or out of time is not judged again, so the win and its delayed calls
    // happen once per match.
    if (!checkForChallangeComplete || level.levelUnlocked) return;

    const bool againstTheClock = level.challengeType == challenges::kTimeLapse;
    // Clearing the flag also keeps this message from being logged at each further step.
    if (againstTheClock && goals < level.matchGoal && timeMatch > kGoalDeadlineSeconds) {
        checkForChallangeComplete = false;
        engine::log("...........alert menu ");
    }
    if (!isChallengeMet(*game)) return;

    level.levelUnlocked = true;
    engine::log("level unlocked");
    if (!againstTheClock && level.challengeType != challenges::kPass) return;
    // These two kinds need not be played out.
    level.isHalf = 2;
    game->gameOver = true;
    if (againstTheClock) callAfter(kRatePromptDelaySeconds, &CoreLevels::firstrate);
    // `resetValues` cancels this call, so a restart during the delay does not end the new match.
    callAfter(kEarlyEndDelaySeconds, &CoreLevels::gameEndController);
}

bool CoreLevels::isChallengeMet(const CoreGame& game) const {
    using namespace challenges;
    const LevelManager::Level& level = currentLevel();
    const std::string_view type = level.challengeType;
    if (type == kTimeLapse) return goals >= level.matchGoal && timeMatch < kGoalDeadlineSeconds;
    // The second half's kick-off also sets `scoredbylocal`, but without a goal.
    if (type == kPass) return passPerGoals >= level.matchGoal && game.isGoalScored && game.scoredbylocal;
    if (type == kBomb && GameStatsScript::totalOpponentDeaths >= kInjuriesThatEndAMatch) return true;

    if (timeMatch < kFullTimeSeconds || !game.hasEnded()) return false;
    // The score includes the goals the level started with, unlike `goals`.
    const int lead = game.score_local - game.score_visiting;
    // A draw is enough here: a defend level that starts at 4-3 and ends at 4-4 has a lead of 0 and
    // is won, while an attack level would need 5-4.
    if (type == kDefend || type == kBomb) return lead >= 0;
    return (type == kAttack || type == kPlayers || type == kWomen) && lead > 0;
}

void CoreLevels::gameEndController() {
    engine::log("gameEndController");
    if (CoreGame::inGame) CoreGame::inGame->gamefinished();
}

void CoreLevels::firstrate() {
    // This behaviour outlives the match, which the player may have quit in the meantime.
    const bool inMatch = CoreGame::inGame && !CoreGame::inGame->hasEnded();
    if (inMatch && !ControllerScript::hasUserRatedApp()) engine::open(templates::kRateUs);
}
