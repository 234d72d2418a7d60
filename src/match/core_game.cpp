/*
 * Runs the match as a state machine in the physics step. Each step first does the bookkeeping that
 * holds in every state, then counts `timeToChangeState` down and, once it is below 0, calls the
 * handler of the current state. Setting that time therefore delays the next handler but not the
 * bookkeeping. The state is also written from outside, by the keeper's goal kick animation for
 * one, so handlers must not assume that they alone change it.
 */
#include "match/core_game.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "match/ball.h"
#include "presentation/hud/scorer_time_hud.h"
#include "presentation/scenery/scene_dressing.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_stats_script.h"
#include "state/tags.h"

using enum CoreGame::InGameState;

namespace {

constexpr float kSecondsBetweenCounts = 2;
constexpr float kInjuryNoticeSeconds = 3;
constexpr int kInjuriesThatEndAMatch = 9;
// In match minutes.
constexpr int kHalfTime = 45, kFinalMinutesAfter = 80, kFullTime = 90;

/// Counts `seconds` up by a step; true, and back at 0, once it has passed `limit`.
bool hasRunOut(float& seconds, float limit) {
    // What goes beyond the limit is dropped, so each new count begins at exactly 0.
    seconds += engine::deltaTime();
    if (seconds <= limit) return false;
    seconds = 0;
    return true;
}

}  // namespace

void CoreGame::onPhysicsStep() {
    // Whatever has written the state since, an ended match stays ended.
    if (hasEnded_) state = BREAK_TIME;
    keepBooks();
    // Not reset here: once below 0, the handler runs in every step until something sets a new
    // time.
    timeToChangeState -= engine::deltaTime();
    if (timeToChangeState < 0) handleState();
}

void CoreGame::keepBooks() {
    // The flag is tested first, so time counts only while it is down; it rises again about 2
    // seconds after it was lowered. The injury notice works the other way round and lasts about 3
    // seconds.
    if (!gameStatsUpdate && hasRunOut(gameStatsUpdateTime, kSecondsBetweenCounts)) gameStatsUpdate = true;
    if (playerDead && hasRunOut(playerDeadTime, kInjuryNoticeSeconds)) playerDead = false;

    // Fetching a dead ball must not change whose set piece it is.
    if (Ball->owner && !isBallDead()) {
        lastTouched = Ball->owner;
        // A keeper has no `Player`, so he counts as the last to touch the ball but not as the last
        // footballer.
        if (Ball->owner->get<Player>()) lastFootballer = Ball->owner;
    }

    // The larger count decides, so nine injuries on one side are enough; five on each are not.
    const int mostInjuries = std::max(GameStatsScript::totalOpponentDeaths, GameStatsScript::totalOwnPlayerDeaths);
    if (state == PLAYING && mostInjuries >= kInjuriesThatEndAMatch) {
        gameOver = true;
        deathGameOver();
        engine::log("GameOver");
    }

    // Acts only while the camera script is off, so the buttons are not switched on again in every
    // later step.
    if (isCutSceneEnd && !cameraScript->isEnabled()) {
        cameraScript->setEnabled(true);
        actionButtons->setActive(true);
    }
    setPassCaption(Ball->isHeldBy(tags::kOwnPlayer) ? "PASS" : "SLIDE");
}

void CoreGame::handleState() {
    // States without a case do nothing here and last until something else changes them.
    switch (state) {
        case PLAYING: return watchTheClock();
        case PREPARE_TO_KICK_OFF: return prepareKickOff();
        case KICK_OFF: return kickOff();
        case PRE_GOAL: return startCelebration();
        case GOAL: return celebrate();
        case CORNER: return decideCorner();
        case CORNER_CHASING: return aimCorner();
        case CORNER_DOING: return runUpToCorner();
        case CORNER_DOING_2: return kickCorner();
        case GOAL_KICK: return setUpGoalKick();
        case GOAL_KICK_RUNNING: return runUpToGoalKick();
        case GOAL_KICK_KICKING: return takeGoalKick();
        case THROW_IN: return setUpThrowIn();
        case THROW_IN_CHASING: return aimThrowIn();
        case THROW_IN_DOING: return throwIn();
        case CORNER_DONE:
        case THROW_IN_DONE: return resumePlay();
        case BREAK_TIME: return walkAll(Player::Player_State::WALK_OUT_GROUND);
        case START_TIME: return walkAll(Player::Player_State::WALK_IN_GROUND);
        default: return;
    }
}

void CoreGame::watchTheClock() {
    // With the sound off the flag stays down, so the signal can still come if the sound is
    // switched on later in the match.
    if (scorerTime->minutes > kFinalMinutesAfter && !playedFinalSound && ControllerScript::isSoundOn()) {
        playedFinalSound = true;
        SoundEffectManager::playFinalTimeSound();
    }
    // A challenge that has just been met ends the match in a moment.
    if (gameTime >= kHalfTime && bFirstHalf == 0 && !gameOver) {
        blowForHalfTime();
    } else if (gameTime >= kFullTime && bFirstHalf == 2) {
        // Stored before the match is finished, so that whatever `gamefinished` sets off can
        // already read the score.
        engine::prefs::setInt("ScoreLocal", score_local);
        engine::prefs::setInt("ScoreVisit", score_visiting);
        gamefinished();
    }
}

bool CoreGame::isWaitingForUser() const {
    // A goal by the local side gives the kick-off to the opponents, so the user is not waited for.
    // Corners and throw-ins wait only while they are being aimed, and only when they are the
    // user's own.
    if (state == PREPARE_TO_KICK_OFF) return !scoredbylocal;
    return (state == CORNER_CHASING || state == THROW_IN_CHASING) && !isOpponentsSetPiece();
}

void CoreGame::setAllPlayers(Player::Player_State next) {
    for (const Team* team : {&players, &opponents}) {
        // Every member of both lists must carry a `Player`; it is used unchecked.
        for (const auto& member : *team) member->get<Player>()->SetState(next);
    }
}

void CoreGame::setPassCaption(std::string_view caption) {
    // `keepBooks` calls this in every step, so the text is set only when it differs.
    if (passButtonHUDLabel && passButtonHUDLabel->text() != caption) passButtonHUDLabel->setText(caption);
}

void CoreGame::showGameplayHud() {
    if (goalHud) goalHud->setActive(false);
    if (gameplayHud) gameplayHud->setActive(true);
}
