// Goals, half time and the end of the match.

#include "career/challenges/core_levels.h"
#include "career/progress/achievement_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "match/triggers/goal.h"
#include "match/triggers/line_triggers.h"
#include "presentation/hud/hud_button_listener.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "state/tags.h"

using enum CoreGame::InGameState;
using PlayerState = Player::Player_State;

namespace {

// Runs the interruptions of open play: goal celebrations, half time and the end of the match. A
// goal passes through startCelebration and celebrate to the kick-off. Half time and the final
// whistle both go through stopForBreak, which puts the ball on the centre and walks the players
// off, and both open the summary menu by a delayed call. The second half begins when
// SetupGameAfterHalf is called, which changes the ends before the kick-off. hasEnded_ separates a
// finished match from a half-time break.
constexpr float kSecondsBeforeRoundUp = 2;
constexpr float kCelebrationPace = 0.6f;
constexpr float kSecondHalfGameSeconds = 2700;
constexpr float kSecondHalfKeeperZ = 25;

/// Once nearly every achievement is unlocked, each fifth win raises the player level instead.
void countWinTowardsLevel() {
    constexpr int kAchievementsNeeded = 10, kWinsPerLevel = 5;
    if (AchievementManager::getTotalNumberOfAchievementsUnlocked() < kAchievementsNeeded) return;
    // The counter moves only on wins that get past the check above. From 5 it goes to 4, 3, 2 and
    // 1; the fifth win brings it to 0, refills it and raises the level.
    if (--GameConstants::matchesNeedToUpgradeLevel > 0) return;
    GameConstants::matchesNeedToUpgradeLevel = kWinsPerLevel;
    AchievementManager::SavePlayerLevel(AchievementManager::getPlayerLevel() + 1);
}

// Only the sign of the lead matters, so a difference in goals and one in casualties serve equally
// well. A draw records the winner as DRAW and touches neither the stored count nor the career.
void recordResult(int ownLead) {
    using enum GameConstants::Winner;
    GameConstants::winner = ownLead > 0 ? PLAYER : ownLead < 0 ? AI : DRAW;
    if (ownLead < 0) engine::prefs::setInt("ContinounsMatchedWon", 0);
    if (ownLead <= 0) return;
    ControllerScript::recordAMatchWon();
    countWinTowardsLevel();
}

void exchangePlaces(engine::Object& first, engine::Object& second) {
    std::swap(first.localPosition, second.localPosition);
    std::swap(first.localRotation, second.localRotation);
}

}  // namespace

// scoredbylocal must already be set for this goal, since it alone decides which side celebrates
// and which is sad.
void CoreGame::startCelebration() {
    for (const auto& member : scoredbylocal ? players : opponents)
        member->get<Player>()->SetState(PlayerState::CELEBRATION);
    for (const auto& member : scoredbylocal ? opponents : players) member->get<Player>()->SetState(PlayerState::SAD);
    state = GOAL;
}

void CoreGame::celebrate() {
    for (const auto& keeper : {goalKeeperOwn, goalKeeperOpponent}) {
        keeper->get<GoalKeeper>()->state = GoalKeeper::GoalKeeper_State::RESTING;
    }
    timeToKickOff -= kCelebrationPace * engine::deltaTime();
    if (timeToKickOff >= 0) return;
    timeToKickOff = kCelebrationTime;
    SetInitialPositions();
    skipCelebration();
}

void CoreGame::skipCelebration() {
    // A goal can still be flagged when the whistle goes for a break; without the second check a
    // skip would bring the teams back out of it.
    if (!isGoalScored || state == BREAK_TIME) return;
    SetKickOffPositions();
    state = PREPARE_TO_KICK_OFF;
}

void CoreGame::walkAll(PlayerState walk) {
    setAllPlayers(walk);
    sphere->owner = nullptr;
    sphere->placeAt(center->position());
    sphere->BallRigidbody->halt();
}

void CoreGame::stopForBreak() {
    for (const auto& keeper : {goalKeeperOwn, goalKeeperOpponent}) keeper->get<GoalKeeper>()->letGo();
    state = BREAK_TIME;
    // Drops any wait left by a set piece that the break cut short.
    timeToChangeState = 0;
    walkAll(PlayerState::WALK_OUT_GROUND);
}

void CoreGame::blowForHalfTime() {
    // Both SetInitialPositions and SetKickOffPositions pick the ends by this value, so it must be
    // 2 before the second half is lined up.
    bFirstHalf = 2;
    SoundEffectManager::playWhislteSound();
    stopForBreak();
    showHudMenu("Half Time");
    GameConstants::isHalfTimeAnimationRunning = true;
    callAfter(kSecondsBeforeRoundUp, &CoreGame::PlayHalfTimeAnimation);
}

void CoreGame::PlayHalfTimeAnimation() {
    copyScoreToStats();
    // The flag is read and cleared in one step, so a repeated call opens no second summary. The
    // score has been copied by then in any case.
    if (!std::exchange(GameConstants::isHalfTimeAnimationRunning, false) || gameOver) return;
    showKeepers(false);
    InstantiateMenuManager::open(&InstantiateMenuManager::summaryMenu);
}

void CoreGame::SetupGameAfterHalf() {
    if (state != BREAK_TIME || hasEnded_) return;
    showKeepers(true);
    isGoalScored = false;
    // Marking the own side as the last scorer gives the opponents the kick-off of the second half;
    // prepareKickOff picks the pair by this flag.
    scoredbylocal = true;
    scoredbyvisiting = false;
    setupTeamsAfterHalftimeGoalChange();
    state = PREPARE_TO_KICK_OFF;
}

// A level can start with time already played. From 2700 game seconds, which is 45 minutes, the
// ends are changed at once, because the scene is laid out for the first half.
void CoreGame::setParametersForHalfTime() {
    if (CoreLevels::currentLevel().timePassed >= kSecondHalfGameSeconds) setupTeamsAfterHalftimeGoalChange();
}

// The goal and end-line triggers stay where they are and change hands; all else changes places.
void CoreGame::setupTeamsAfterHalftimeGoalChange() {
    const auto takeOverEnd = [](engine::Object& keeperObject, float z, engine::Object& endLine, engine::Object& goal) {
        GoalKeeper& keeper = *keeperObject.get<GoalKeeper>();
        keeperObject.turn(engine::kUp, 180);
        // The new home has to be in place before the keeper is sent back to it. Only z changes.
        keeper.initial_Position.z = z;
        keeper.returnToGoal();

        const bool isOwn = keeperObject.tag == tags::kOwnKeeper;
        endLine.tag = isOwn ? tags::kOwnEndLine : tags::kOpponentEndLine;
        goal.tag = isOwn ? tags::kOwnGoal : tags::kOpponentGoal;
        // decideCorner tells a corner from a goal kick by the end line's tag, so the tags and the
        // keeper references must change together.
        endLine.get<Corner_Script>()->goalKeeper = goal.get<Goal>()->goalKeeper = keeperObject;
    };
    // End 1 lies at +z, so the opponents' keeper moves to +25 and takes over its triggers, while
    // the own keeper goes to -25 and takes those of end 2.
    takeOverEnd(*goalKeeperOpponent, kSecondHalfKeeperZ, *cornerTrigger1, *goalTrigger1);
    takeOverEnd(*goalKeeperOwn, -kSecondHalfKeeperZ, *cornerTrigger2, *goalTrigger2);

    exchangePlaces(*goal_kick_own, *goal_kick_opponent);
    exchangePlaces(*goalPosition1, *goalPosition2);
    exchangePlaces(*areaTrigger1, *areaTrigger2);
    Corner_Script& endLine1 = *cornerTrigger1->get<Corner_Script>();
    Corner_Script& endLine2 = *cornerTrigger2->get<Corner_Script>();
    // The spots and areas have just moved to the opposite ends. Swapping the references as well
    // leaves each end line with the ones that lie at its own end.
    std::swap(endLine1.point_goalkick, endLine2.point_goalkick);
    std::swap(endLine1.area, endLine2.area);

    SetInitialPositions();
    SetKickOffPositions();
    engine::log("half time");
}

void CoreGame::gamefinished() {
    if (hasEnded_) return;
    showHudMenu("Time End");
    endMatch(score_local - score_visiting);
}

// Casualties decide here, not goals: three on the opponents' side against one of the own gives a
// lead of 2, and so a win.
void CoreGame::deathGameOver() {
    endMatch(GameStatsScript::totalOpponentDeaths - GameStatsScript::totalOwnPlayerDeaths);
}

void CoreGame::endMatch(int ownLead) {
    // Must come first: it cancels pending calls, and would take the round-up scheduled below with
    // them.
    abandon();
    showKeepers(false);
    recordResult(ownLead);
    callAfter(kSecondsBeforeRoundUp, &CoreGame::displayMatchEndMenu);
}

void CoreGame::abandon() {
    // stopForBreak leaves the same BREAK_TIME state as half time does. This flag is what makes
    // SetupGameAfterHalf refuse to restart a finished match.
    hasEnded_ = true;
    cancelCalls();
    GameConstants::isHalfTimeAnimationRunning = false;
    SoundEffectManager::stopFinalTimeSound();
    copyScoreToStats();
    stopForBreak();
}

void CoreGame::displayMatchEndMenu() {
    if (referee) referee->setActive(false);
    if (const auto hud = engine::findByTag(tags::kHud)) hud->destroy();
    InstantiateMenuManager::open(&InstantiateMenuManager::summaryMenu);
}

void CoreGame::showHudMenu(std::string_view text) {
    // The whistle may come on the heels of a goal, whose overlay would hide the notice.
    showGameplayHud();
    if (HudButtonListener::share) HudButtonListener::share->showNotificationLabelForText(text, 1);
}

void CoreGame::showKeepers(bool shown) {
    goalKeeperOwn->setActive(shown);
    goalKeeperOpponent->setActive(shown);
}

void CoreGame::copyScoreToStats() const {
    GameStatsScript::ownTeamGoals = score_local;
    GameStatsScript::otherTeamGoals = score_visiting;
}
